#pragma once

// The program's resources as one module, for the application object to hand to the framework.

#include "framework/resource_module.h"

const ResourceModule& ProgramResources();
