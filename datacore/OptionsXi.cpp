#include "datacore/OptionsXi.h"

TypeOptionsXi& OptionsXi() {
  static TypeOptionsXi options;
  return options;
}
