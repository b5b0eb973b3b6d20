#include "services/structure/ImplServiceTrv_Pays.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_CoordonneesMemoire.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServicePays, IServicePays, DescriptionServicePays, cMasqueClientsTrvEtVlm)

namespace {

// The administrative import's pupils of ANumeros, one by one, read and
// written back through their service with the country field AChamp of
// their birth record set to 0; the service fetched only when there is one.
void PaysSansPaysElevesGEP(const TServiceLocal& AService, const TDynArray<uint32_t>& ANumeros,
                           uint32_t TypeInfoNaissance::*AChamp) {
  if (ANumeros.Length() == 0) return;
  const IPtr<IServiceEleveGEPDirect> service = AService.ServiceListeBase<IServiceEleveGEPDirect>();
  ReecritureParLigne(
      *AService.BaseTrv().XiEleveGEP(), ANumeros,
      [&](TypeEleveGEP& AEleve) { AEleve.InfoNaissance.*AChamp = 0; },
      [&](uint32_t ANumero, TypeEleveGEP& AEleve) { service->ModifierSurModele(ANumero, AEleve); });
}

}  // namespace

TXiPays& TServicePays::Xi() const { return *BaseTrv().XiPays(); }

void TServicePays::Creer(const Chaine& ANom, const Chaine& ANationalite, const Chaine& ACode, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypePays& APays) {
    APays.Nom = ANom;
    APays.Nationalite = ANationalite;
    APays.Code = ACode;
  });
}

void TServicePays::Supprimer(uint32_t ANumeroPays) {
  const uint32_t pays = ANumeroPays;
  SuppressionEnCascade(Xi(), pays, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    // Every list is taken before anything changes: a teacher's country is
    // the one of his contact details, which the first step clears.
    const TDynArray<uint32_t> coordonnees = TableauNumerosDeCle(base.XiCoordonnees()->FIndexPays, {pays});
    const TDynArray<uint32_t> nationaux = base.XiEleve()->GetElevesDePaysNationalite(pays).VersTableau();
    const TDynArray<uint32_t> nes = base.XiEleve()->GetElevesDePaysNaissance(pays).VersTableau();
    TXiEleveGEP& elevesGEP = *base.XiEleveGEP();
    const TDynArray<uint32_t> nesGEP = elevesGEP.GetElevesGEPDePaysNaissance(pays).VersTableau();
    const TDynArray<uint32_t> nationauxGEP = elevesGEP.GetElevesGEPDePaysNationalite(pays).VersTableau();
    const TDynArray<uint32_t> memoires = base.XiCoordonneesMemoire()->GetCoordonneesDePays(pays).VersTableau();
    const TDynArray<uint32_t> professeurs = base.XiProfesseur()->GetProfesseursDePays(pays).VersTableau();
    const TDynArray<uint32_t> responsables = base.XiResponsableGEP()->NumerosResponsablesDePays(pays).VersTableau();

    if (coordonnees.Length() != 0)
      ServiceListeBase<IServiceCoordonnees>()->ModifierNumeroPaysTableau(coordonnees, 0, OOT_AnnulerSiErreur);
    if (nationaux.Length() != 0)
      Service<IServiceEleve>()->ModifierPaysNationaliteTableau(nationaux, 0, OOT_AnnulerSiErreur);
    if (nes.Length() != 0) Service<IServiceEleve>()->ModifierPaysNaissanceTableau(nes, 0, OOT_AnnulerSiErreur);
    PaysSansPaysElevesGEP(*this, nesGEP, &TypeInfoNaissance::NumeroPaysNaissance);
    PaysSansPaysElevesGEP(*this, nationauxGEP, &TypeInfoNaissance::NumeroPaysNat);
    if (memoires.Length() != 0)
      Service<IServiceCoordonneesMemoire>()->ModifierPaysTableauMemoire(memoires, 0, OOT_AnnulerSiErreur);
    if (professeurs.Length() != 0)
      Service<IServiceProfesseur>()->ModifierPaysTableau(professeurs, 0, OOT_AnnulerSiErreur);
    if (responsables.Length() != 0) {
      const IPtr<IServiceResponsableGEP> service = Service<IServiceResponsableGEP>();
      for (const uint32_t responsable : responsables) service->ModifierPays(responsable, 0);
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Pays_Operations.inc"
