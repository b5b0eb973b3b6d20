#include "services/s18-pupils/ImplServiceTrv_PeriodeCalendrier.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "services/framework/CadreService.h"
#include "tables/teaching/TableTrv_PeriodeCalendrier.h"

// Scaffolding while the operations are written: the service is in no
// registry yet.
namespace {
[[noreturn]] void PasEncoreConstruit() { throw EOperationNonApplicable(u"TServicePeriodeCalendrier"); }
}  // namespace

MK_DEFINIR_CADRE_SERVICE(TServicePeriodeCalendrier, IServicePeriodeCalendrier, DescriptionServicePeriodeCalendrier,
                         cMasqueClientsTrvEtVlm)

TXiPeriodeCalendrier& TServicePeriodeCalendrier::Xi() const { return *BaseTrv().XiPeriodeCalendrier(); }

void TServicePeriodeCalendrier::CreerSurModele(TypePeriodeCalendrier& APeriodeCalendrier, uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation, const Chaine& ALibelle, const TypeDomaine& ADomainePeriodeCalendrier, uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::ModifierOrigineCreation(uint32_t ANumeroPeriodeCalendrier, TypeOrigineCreationPeriodeCalendrier AOrigineCreation) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::ModifierLibelle(uint32_t ANumeroPeriodeCalendrier, const Chaine& ALibelle) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::ModifierDomaine(uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomainePeriodeCalendrier) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::ModifierAlternance(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroAlternance) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::ModifierAbreviation(uint32_t ANumeroPeriodeCalendrier, const Chaine& AAbreviation) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::ModifierLibelleRacine(uint32_t ANumeroPeriodeCalendrier, const Chaine& ALibelleRacine) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::ModifierCouleur(uint32_t ANumeroPeriodeCalendrier, int32_t ACouleur) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::ModifierEstCloturee(uint32_t ANumeroPeriodeCalendrier, bool AEstCloturee) { PasEncoreConstruit(); }
IPtr<IResultat> TServicePeriodeCalendrier::ModifierEstClotureeTableau(TOpenArray<uint32_t> ATableauPeriodesCalendrier, bool AEstCloturee, TypeOptionOperationTableau AOption) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::DetacherDesAutresCalendriers(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrierDeReference) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::MettreAJourHebdoSelonFrequence(uint32_t ANumeroPeriodeCalendrier) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequence(uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomaineFrequence, int32_t AAncienneCouleur, int32_t ANouvelleCouleur) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::ModifierDomaineAvecModificationAlternances(uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomainePeriodeCalendrier) { PasEncoreConstruit(); }
IPtr<IResultat> TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequenceTableau( TOpenArray<uint32_t> ATableauPeriodesCalendrier, const TypeDomaine& ADomaineFrequence, int32_t AAncienneCouleur, int32_t ANouvelleCouleur, TypeOptionOperationTableau AOption) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::Supprimer(uint32_t ANumeroPeriodeCalendrier) { PasEncoreConstruit(); }
IPtr<IResultat> TServicePeriodeCalendrier::SupprimerTableau(TOpenArray<uint32_t> ATableauPeriodesCalendrier, TypeOptionOperationTableau AOption) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::ReporterAlternanceDesCours(uint32_t ACalendrier, const TypeDomaine& ADomaine, uint32_t AAncienne, uint32_t ANouvelle) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::RetablirAlternancePredefinie(uint32_t AAlternance) { PasEncoreConstruit(); }
IPtr<IResultat> TServicePeriodeCalendrier::RetablirAlternancePredefinieTableau(TOpenArray<uint32_t> AAlternances, TypeOptionOperationTableau AOption) { PasEncoreConstruit(); }
void TServicePeriodeCalendrier::ReaffecterCoursAlternanceAutomatique(uint32_t AAlternance) { PasEncoreConstruit(); }
