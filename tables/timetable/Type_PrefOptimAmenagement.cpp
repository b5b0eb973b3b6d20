#include "tables/timetable/Type_PrefOptimAmenagement.h"

namespace {

constexpr ChaineVue kLibelles[] = {u"Aucune", u"Finir tôt", u"Commencer tard", u"Equilibrer les journées",
                                   u"Regrouper les journées"};

}  // namespace

ChaineVue LibellePrefAmenagementOptim(TypePrefAmenagementOptim APreference) {
  return APreference <= paoCondenser ? kLibelles[APreference] : ChaineVue();
}
