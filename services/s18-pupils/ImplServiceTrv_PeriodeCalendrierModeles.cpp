#include "link/ResultatsServices.h"
#include "services/s18-pupils/ImplServiceTrv_PeriodeCalendrier.h"

// Scaffolding while the operations are written: the service is in no
// registry yet.
namespace {
[[noreturn]] void ModelesPasEncoreConstruits() { throw EOperationNonApplicable(u"TServicePeriodeCalendrier"); }
}  // namespace

void TServicePeriodeCalendrier::CreerPourCalendrier(TypeModeleCalendrier AModeleCalendrier, uint32_t ANumeroCalendrier, TDateTime APremiereDate, TDateTime ADerniereDate, const TDomaineDynArray& ADomainesFrequences) { ModelesPasEncoreConstruits(); }
void TServicePeriodeCalendrier::MettreAJourSurModificationAnneeScolaireEnCours(int32_t ASemaineDebutAnnee, int32_t ASemaineFinAnnee, int32_t AAncienneSemaineFinAnnee, TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate, const TDomaineDynArray& ADomainesFrequences) { ModelesPasEncoreConstruits(); }
void TServicePeriodeCalendrier::MettreAJourSurChangementAnneeScolaire(bool AConserverLesPeriodes, uint32_t ANombreSemaines, uint32_t AAncienNombreSemaines, TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate, const TDomaineDynArray& ADomainesFrequences) { ModelesPasEncoreConstruits(); }
