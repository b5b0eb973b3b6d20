#include "services/structure/ImplServiceTrv_Ville.h"

#include "base/BaseXiTrv.h"
#include "foundation/ExceptionResultat.h"
#include "link/ResultatsServices.h"
#include "queries/Requetes_Etablissement.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_CoordonneesMemoire.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TServiceVille, TServiceLocal, nullptr)

TServiceVille::TServiceVille(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceVille::EnregistrerProxies() {
  // On the published base the main server's proxy, when it announced one,
  // keeps the changes on the main server; the counts are always answered
  // here, from this copy.
  EnregistrerSiAbsent(DescriptionServiceVille, cMasqueClientsTrvEtVlm);
  EnregistrerLocal(IServiceIntegriteVille::IID);
}

TXiVille& TServiceVille::Xi() const { return *BaseTrv().XiVille(); }

void TServiceVille::VerifierLibelle(const Chaine& ALibelle) const {
  if (ALibelle.empty()) throw EResultat(IPtr<IResultat>(new TResultatBaseModificationElementImpossible()));
}

void TServiceVille::CreerSurModele(TypeVille& AVille, uint32_t& ANumeroCree) {
  VerifierLibelle(AVille.Libelle);
  ANumeroCree = Creation<TypeVille>(Xi(), AVille);
}

void TServiceVille::Creer(const Chaine& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) {
  VerifierLibelle(ALibelle);
  ANumeroCree = CreationInitialisee<TypeVille>(Xi(), [&](TypeVille& AVille) {
    AVille.Libelle = ALibelle;
    AVille.NumeroDepartement = ANumeroDepartement;
  });
}

void TServiceVille::Supprimer(uint32_t ANumeroVille) {
  SuppressionEnCascade(Xi(), ANumeroVille, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    ServiceListeBase<IServiceCoordonnees>()->ModifierNumeroVilleTableau(
        TableauNumerosDeCle(base.XiCoordonnees()->FIndexVille, {ANumeroVille}), 0, OOT_AnnulerSiErreur);
    ServiceListeBase<IServiceCoordonneesMemoire>()->ModifierVilleTableauMemoire(
        base.XiCoordonneesMemoire()->GetCoordonneesDeVille(ANumeroVille).VersTableau(), 0, OOT_AnnulerSiErreur);
    Service<IServiceEleve>()->ModifierVilleNaissanceTableau(
        base.XiEleve()->GetElevesDeVilleNaissance(ANumeroVille).VersTableau(), 0, OOT_AnnulerSiErreur);
    DeplacerNaissancesElevesGEP(*this, ANumeroVille, 0);
    ServiceListeBase<IServiceProfesseur>()->ModifierVilleNaissanceTableau(
        base.XiProfesseur()->GetProfesseursDeVilleNaissance(ANumeroVille).VersTableau(), 0, OOT_AnnulerSiErreur);
  });
}

void TServiceVille::DeplacerNaissancesElevesGEP(const TServiceLocal& AService, uint32_t ANumeroVille,
                                                uint32_t ANouvelleVille) {
  TXiEleveGEP& eleves = *AService.BaseTrv().XiEleveGEP();
  const TDynArray<uint32_t> nes = eleves.GetElevesGEPDeVilleNaissance(ANumeroVille).VersTableau();
  if (nes.Length() == 0) return;
  const IPtr<IServiceEleveGEPDirect> service = AService.ServiceListeBase<IServiceEleveGEPDirect>();
  for (const uint32_t eleve : nes) {
    TypeEleveGEP record;
    eleves.LireArticle(eleve, record);
    record.InfoNaissance.NumeroVilleNaissance = ANouvelleVille;
    service->ModifierSurModele(eleve, record);
  }
}

bool TServiceVille::CompterReferences(uint32_t ANumeroVille, uint32_t& ANbElevesNes, uint32_t& ANbElevesGEPNes,
                                      uint32_t& ANbCoordonneesMemoire, uint32_t& ANbEleves, uint32_t& ANbResponsables,
                                      uint32_t& ANbProfesseurs, uint32_t& ANbPersonnels, uint32_t& ANbInspecteurs,
                                      uint32_t& ANbEtablissements) {
  Xi().VerifierArticleExiste(ANumeroVille, false);
  TBaseXiTrv& base = BaseTrv();
  const auto compte = [](int32_t ANombre) { return static_cast<uint32_t>(ANombre); };
  ANbElevesNes = compte(base.XiEleve()->GetElevesDeVilleNaissance(ANumeroVille).Count());
  ANbElevesGEPNes = compte(base.XiEleveGEP()->GetElevesGEPDeVilleNaissance(ANumeroVille).Count());
  ANbCoordonneesMemoire = compte(base.XiCoordonneesMemoire()->GetCoordonneesDeVille(ANumeroVille).Count());
  ANbEleves = compte(base.XiEleve()->GetElevesDeVille(ANumeroVille).Count());
  ANbResponsables = compte(base.XiResponsable()->GetResponsablesDeVille(ANumeroVille).Count());
  ANbProfesseurs = compte(base.XiProfesseur()->NbProfesseursDeVille(ANumeroVille));
  ANbPersonnels = compte(base.XiPersonnel()->NbPersonnelsDeVille(ANumeroVille));
  ANbInspecteurs = compte(base.XiInspecteurPedagogique()->NbInspecteursDeVille(ANumeroVille));
  ANbEtablissements = compte(base.RequetesEtablissement()->NombreEtablissementsDeVille(ANumeroVille));
  return Xi().EstSupprimable(ANumeroVille);
}

bool TServiceVille::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceVille, IServiceVille, IServiceIntegriteVille>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Ville_Operations.inc"
