#include "domain/VlmExamenScolaire.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesDomaine.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"

namespace VlmExamenScolaire {

namespace {

TypeExamenScolaire ExamenCourant() {
  TypeExamenScolaire examen{};
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base != nullptr) OutilsCurseur::LireCourant(base->XiExamenScolaire(), examen);
  return examen;
}

}  // namespace

void AbreviationExamenCourant(Chaine& AResultat) { AResultat = ExamenCourant().Abreviation; }

void LibelleSerieExamenCourant(bool ACourt, Chaine& AResultat) {
  const TypeExamenScolaire examen = ExamenCourant();
  AResultat = LoadResString(rsDomaineSerie) + u" " + (ACourt ? examen.LibelleCourt : examen.LibelleLong);
  if (!ACourt &&
      (examen.OrigineCreation == OCES_Pre_BrevetSCLV2_LANGUE || examen.OrigineCreation == OCES_Pre_BrevetSCDPRO_LANGUE))
    AResultat += u" " + LoadResString(rsDomaineOuEtrangere);
}

}  // namespace VlmExamenScolaire
