#include "queries/RequetesVisu_Retard.h"

#include "platform/Conversions.h"
#include "platform/ParametresFormat.h"
#include "queries/OutilsVieScolaire.h"
#include "queries/RessourcesRequetes.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/school-life/TableTrv_Retard.h"

MK_DEFINIR_CLASSE(TRequetesVisuRetard, TRequetesVisu, nullptr)

TRequetesVisuRetard::TRequetesVisuRetard(TXiRetard* ARetards, TParametresAnnee* AParametresAnnee,
                                         TParametresGrille* AParametresGrille)
    : FRetards(ARetards), FParametresAnnee(AParametresAnnee), FParametresGrille(AParametresGrille) {}

Chaine TRequetesVisuRetard::DateRetard(uint32_t ARetard, bool AAvecJour) {
  const TypeRetard* retard = RecordSiExiste(*FRetards, ARetard);
  if (retard == nullptr) return {};
  const TDateTime date =
      FParametresAnnee->GetPremiereDateGrille() + retard->Place / vie_scolaire::PlacesParJour(*FParametresGrille);
  Chaine texte = vie_scolaire::TexteDate(date);
  if (AAvecJour) texte = FormatSettings().ShortDayNames[size_t(DayOfWeek(date) - 1)] + u" " + texte;
  return texte;
}

Chaine TRequetesVisuRetard::DureeRetard(uint32_t ARetard) {
  const TypeRetard* retard = RecordSiExiste(*FRetards, ARetard);
  if (retard == nullptr) return {};
  if (retard->Duree == 0) return u"-";
  return IntToStr(retard->Duree) + u" " + LoadResString(rsUniteMinutesRetard);
}
