// Letterloom's entry point. Until the main dialog exists it reports the dictionary it would load.

#include "dictionary/dictionary_file.h"
#include "framework/exceptions.h"

#include <iostream>
#include <unistd.h>

int main() {
    std::filesystem::path directory = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    WordList words;
    try {
        ReadDictionaryFile(FindInDirectory(directory, "LETRLOOM.BDC"), words);
    } catch (const CException& failure) {
        std::cerr << "Letterloom: " << failure.GetErrorMessage() << '\n';
    }
    std::cout << "Letterloom would load " << words.size() << " words.\n";
    return 0;
}
