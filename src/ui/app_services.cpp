/*
 * Finds the services by casting the application object, and throws rather than return a reference
 * through a null pointer.
 */
#include "ui/app_services.h"

#include "framework/win_app.h"

#include <stdexcept>

const CAppServices& AfxGetAppServices() {
    const auto* services = dynamic_cast<const CAppServices*>(AfxGetApp());
    if (services == nullptr) {
        throw std::logic_error("the application object offers no services to the dialogs");
    }
    return *services;
}
