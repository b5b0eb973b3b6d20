#include "web/ServicesEchangeWeb.h"

TServicesEchangeWeb& ServicesEchangeWeb() {
  static TServicesEchangeWeb services;
  return services;
}
