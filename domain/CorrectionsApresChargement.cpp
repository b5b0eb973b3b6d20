#include "domain/CorrectionsApresChargement.h"

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/NetBase.h"
#include "domain/AppelService.h"
#include "domain/CorrectionsTablesApresChargement.h"
#include "domain/CriteresExtraction.h"
#include "domain/DevoirsDuService.h"
#include "domain/EcranAttente.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesCorrections.h"
#include "domain/ServiceTrv_Bulletin.h"
#include "domain/ServiceTrv_Dossier.h"
#include "domain/ServiceTrv_Professeur.h"
#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/ServiceTrv_RelationRessourceEleve.h"
#include "domain/ServiceTrv_SuiviAbsenceRetard.h"
#include "domain/TraitementsTrv.h"
#include "domain/VlmAbsenceEleve.h"
#include "domain/VlmClasse.h"
#include "domain/VlmCours.h"
#include "domain/VlmDevoir.h"
#include "domain/VlmEleve.h"
#include "domain/VlmGroupe.h"
#include "domain/VlmMatiere.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmPunition.h"
#include "domain/VlmRelationClasseEleve.h"
#include "domain/VlmSanction.h"
#include "domain/VlmService.h"
#include "domain/VlmSituation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "storage/bases/CorrectionsApresChargementBase.h"
#include "storage/bases/NetBaseVlm.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"

namespace CorrectionsApresChargementInterne {

// The progress kind of the wait screen of the corrections.
constexpr int32_t cGenreProgressionCorrections = 2;

bool EnConversion() { return VlmSituation::BaseCouranteEnConversion(); }

TBaseXiTrv* Base() { return BaseXiVlm::BaseXiCourante(); }

// Every article of the table in its main order, AVisiter called on a copy
// of its record with the article under the cursor. The next article is
// taken before the visit and the cursor put on it after, so that the visit
// may delete the article it is on.
template <class T, class TTable>
void ParcourirSupprimable(TTable* AXi, const std::function<void(const T&)>& AVisiter) {
  OutilsCurseur::ParcourirIndexDepuisPremier<T>(AXi->GestionCourant(), AXi->IndexCreation(), [&](const T& AArticle) {
    AVisiter(AArticle);
    return false;
  });
}

// The same with the cursor put back where it was.
template <class T, class TTable>
void ParcourirSupprimableGarde(TTable* AXi, const std::function<void(const T&)>& AVisiter) {
  if (AXi == nullptr) return;
  TGardeCurseur garde(AXi);
  ParcourirSupprimable<T>(AXi, AVisiter);
}

// The rows of the table that no article refers to.
std::vector<uint32_t> NumerosNonReferences(TXiClientServeur_* AXi) {
  std::vector<uint32_t> resultat;
  if (AXi == nullptr) return resultat;
  TDynArray<uint32_t> numeros;
  AXi->GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros)
    if (AXi->NbReferencements(numero) == 0) resultat.push_back(numero);
  return resultat;
}

void ConvertirDossiers(const TypeVersion& AVersion) {
  if (Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({9, 0, 0, 11})))
    ServiceTrv_Dossier::SupprimerDossiersEnDoubleDesPunitions();
}

using ArgumentsCorrection = CorrectionsApresChargement::TypeArgumentsCorrection;

const CorrectionsApresChargement::TCorrectionApresChargement cCorrections[] = {
    {u"TraitementsTrv_Bulletin.CorrigerApresChargement", ArgumentsCorrection::Version,
     [](const TypeVersion& V, TNetBase*) { ServiceTrv_Bulletin::ConvertirIntitulesAFPS(V); }},
    {u"VlmMetaMatiere.CorrigerApresChargement", ArgumentsCorrection::Version,
     [](const TypeVersion& V, TNetBase*) { TMetaMatiere::ConvertirMetaMatieresApresChargement(V); }},
    {u"VlmClasse.CorrigerApresChargement", ArgumentsCorrection::Version,
     [](const TypeVersion& V, TNetBase*) { TClasse::ConvertirClassesApresChargement(V); }},
    {u"VlmEleve.CorrigerApresChargement", ArgumentsCorrection::Version,
     [](const TypeVersion& V, TNetBase*) { VlmEleve::ConvertirApresChargement(V); }},
    {u"VlmRelationMatiereEleve.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { TRelationMatiereEleve::ConvertirRelationsApresChargement(); }},
    {u"VlmRelationClasseEleve.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { VlmRelationClasseEleve::NettoyerRelationsClasseInvalides(); }},
    {u"TraitementsVlm_RelationRessourceEleve.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { ServiceTrv_RelationRessourceEleve::TraitementApresChargementBase(); }},
    {u"TraitementsTrv_RelationEtablissementLV1.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { TraitementsTrv_RelationEtablissementLV1::CorrigerApresChargement(); }},
    {u"VlmGroupe.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { TGroupe::AffecterGenreNotationDesGroupes(); }},
    {u"VlmService.CorrigerApresChargement", ArgumentsCorrection::Version,
     [](const TypeVersion& V, TNetBase*) { TService::ConvertirServicesApresChargement(V); }},
    {u"VlmDevoir.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { VlmDevoir::CorrigerLiensDesDevoirsApresChargement(); }},
    {u"TraitementsTrv_SousMatiere.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { ServiceTrv_SousMatiere::ConvertirDevoirsApresChargement(); }},
    {u"TraitementsTrv_RelationPeriodeNotationService.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) {
       ServiceTrv_RelationPeriodeNotationService::CorrigerCoefficientsNotesHautesBasses();
     }},
    {u"VlmPeriodeNotation.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { ServiceTrv_RelationPeriodeNotationClasse::CreerRelationsPeriodesClasses(); }},
    {u"VlmRelationPeriodeNotationClasse.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) {
       ServiceTrv_RelationPeriodeNotationClasse::CorrigerRelationsPeriodesClasses();
     }},
    {u"VlmAbsenceEleve.CorrigerApresChargement", ArgumentsCorrection::Version,
     [](const TypeVersion& V, TNetBase*) { VlmAbsenceEleve::CorrigerAbsencesApresChargement(V); }},
    {u"ServiceTrv_ParametresGrille.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { ServiceTrv_ParametresGrille::CorrigerApresChargement(); }},
    {u"TraitementsTrv_RelationSpecialiteOption.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { TraitementsTrv_RelationSpecialiteOption::CorrigerApresChargement(); }},
    {u"TraitementsTrv_SuiviAbsenceRetard.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { ServiceTrv_SuiviAbsenceRetard::SupprimerSuivisSansElement(); }},
    {u"VlmCours.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { VlmCours::ConvertirApresChargement(); }},
    {u"VlmDossier.CorrigerApresChargement", ArgumentsCorrection::Version,
     [](const TypeVersion& V, TNetBase*) { ConvertirDossiers(V); }},
    {u"TraitementsTrv_InternetRelationRepasAliment.CorrigerApresChargement", ArgumentsCorrection::Version,
     [](const TypeVersion& V, TNetBase*) { TraitementsTrv_InternetRelationRepasAliment::CorrigerApresChargement(V); }},
    {u"VlmPunition.CorrigerApresChargement", ArgumentsCorrection::VersionEtNetBase,
     [](const TypeVersion& V, TNetBase* N) { VlmPunition::CorrigerPunitionsApresChargement(V, N); }},
    {u"VlmSanction.CorrigerApresChargement", ArgumentsCorrection::VersionEtNetBase,
     [](const TypeVersion& V, TNetBase* N) { VlmSanction::CorrigerSanctionsApresChargement(V, N); }},
    {u"TraitementsTrv_RelationOrientationEtablissement.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { TraitementsTrv_RelationOrientationEtablissement::CorrigerApresChargement(); }},
    {u"TraitementsTrv_CahierDeTexte.CorrigerApresChargement", ArgumentsCorrection::Aucun,
     [](const TypeVersion&, TNetBase*) { TraitementsTrv_CahierDeTexte::CorrigerApresChargement(); }},
    {u"CorrectionsApresChargement.SupprimerFichesOrphelines", ArgumentsCorrection::Version,
     [](const TypeVersion& V, TNetBase*) { CorrectionsApresChargement::SupprimerFichesOrphelines(V); }},
};

const CorrectionsApresChargement::TRecalculCriteres cRecalculsCriteres[] = {
    {u"CriteresExtraction.RecalculerCriteresElevesEtCourriers", &CriteresExtraction::RecalculerCriteresElevesEtCourriers},
    {u"VlmSanction.InitialiserCriteres",
     [] { VlmSanction::InitialiserCriteresExtraction(VlmSanction::CriteresExtraction()); }},
    {u"NetBaseVlm.InitialiserCriteresSelection", &NetBaseVlm::InitialiserCriteresSelection},
    {u"NetBaseVlm.InitialiserCriteresBase", &NetBaseVlm::InitialiserCriteresBase},
    {u"CriteresExtraction.RecalculerCriteresDevoirs", &CriteresExtraction::RecalculerCriteresDevoirs},
};

// What the product's client-server base calls after reading a base.
class TCorrectionsApresChargement : public TObjetInterfacable, public ICorrectionsApresChargement {
 public:
  TCorrectionsApresChargement() : TObjetInterfacable(true) {}

  void Executer(const TypeVersion& AVersion, TNetBase* ANetBase, IProgression* AProgression) override {
    CorrectionsApresChargement::Executer(AVersion, ANetBase, AProgression);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCorrectionsApresChargement, ICorrectionsApresChargement>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace CorrectionsApresChargementInterne

namespace CorrectionsApresChargement {

TOpenArray<TCorrectionApresChargement> Corrections() {
  return TOpenArray<TCorrectionApresChargement>(
      CorrectionsApresChargementInterne::cCorrections,
      static_cast<int32_t>(std::size(CorrectionsApresChargementInterne::cCorrections)));
}

TOpenArray<TRecalculCriteres> RecalculsCriteres() {
  return TOpenArray<TRecalculCriteres>(
      CorrectionsApresChargementInterne::cRecalculsCriteres,
      static_cast<int32_t>(std::size(CorrectionsApresChargementInterne::cRecalculsCriteres)));
}

void Sequence(const TypeVersion& AVersion, TNetBase* ANetBase) {
  for (const TCorrectionApresChargement& correction : Corrections()) correction.Executer(AVersion, ANetBase);
  for (const TRecalculCriteres& recalcul : RecalculsCriteres()) recalcul.Executer();
}

void CorrigerMotDePasseProfesseurBidon() {
  TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
  if (utilisateurs == nullptr || utilisateurs->GestionCourant() == nullptr ||
      utilisateurs->GestionCourant()->NumeroArticleCourant() == 0)
    return;
  TypeMotDePasseCrypte motDePasse;
  NetBaseVlm::MotDePasseUtilisateurCourant(motDePasse);
  if (TProfesseur::GetMotDePasseTessarinProfesseurBidon().GetMotDePasse() == motDePasse.GetMotDePasse()) return;
  TBaseXiTrv* base = CorrectionsApresChargementInterne::Base();
  if (base == nullptr || base->XiProfesseur() == nullptr) return;
  ServiceTrv_Professeur::ModifierMotDePasseTessarin(
      base->XiProfesseur()->GetNumeroProfesseurVide(), motDePasse,
      TProfesseur::MasquerMotDePasseInternet(VlmEleve::GetNumeroProfesseurCourant()));
}

void Executer(const TypeVersion& AVersion, TNetBase* ANetBase, IProgression* AProgression) {
  std::unique_ptr<TAffichageEcranAttente> ecran;
  if (AProgression != nullptr)
    ecran = std::make_unique<TAffichageEcranAttente>(LoadResString(rsCorrectionsControleFichiers),
                                                     CorrectionsApresChargementInterne::cGenreProgressionCorrections);
  Sequence(AVersion, ANetBase);
  VlmPunition::ReinitialiserCriteres();
  CorrigerMotDePasseProfesseurBidon();
}

void SupprimerFichesOrphelines(const TypeVersion& AVersion) {
  if (!Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({12}))) return;
  TBaseXiTrv* base = CorrectionsApresChargementInterne::Base();
  if (base == nullptr) return;
  // Each deletion is traced when refused and the next row is treated.
  for (const uint32_t numero : CorrectionsApresChargementInterne::NumerosNonReferences(base->XiAuthentifiant()))
    AppelService::Appeler(AppelService::ListeServicesBaseOuverte(), ServiceTrv_Authentifiant::ServiceAuthentifiant,
                          u"ServiceTrv_Authentifiant.Supprimer",
                          [&](IServiceAuthentifiant& S) { S.Supprimer(numero); });
  for (const uint32_t numero : CorrectionsApresChargementInterne::NumerosNonReferences(base->XiCoordonnees()))
    AppelService::Appeler(AppelService::ListeServicesBaseOuverte(), ServiceTrv_Coordonnees::ServiceCoordonnees,
                          u"ServiceTrv_Coordonnees.Supprimer", [&](IServiceCoordonnees& S) { S.Supprimer(numero); });
}

void Declarer() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      ICorrectionsApresChargement::IID,
      IPtr<IInterface>((new CorrectionsApresChargementInterne::TCorrectionsApresChargement())->CommeInterface()));
}

}  // namespace CorrectionsApresChargement

void TraitementsTrv_CahierDeTexte::CorrigerApresChargement() {
  TBaseXiTrv* base = CorrectionsApresChargementInterne::Base();
  if (base == nullptr || base->XiCahierDeTexte() == nullptr || !CorrectionsApresChargementInterne::EnConversion())
    return;
  std::vector<uint32_t> numeros;
  CorrectionsApresChargementInterne::ParcourirSupprimableGarde<TypeCahierDeTexte>(
      base->XiCahierDeTexte(), [&](const TypeCahierDeTexte& AEntree) {
        if (AEntree.NumeroCours == 0) numeros.push_back(OutilsCurseur::NumeroCourant(base->XiCahierDeTexte()));
      });
  TraitementsTrv_CahierDeTexte::SupprimerTableau(numeros, true);
}

void TraitementsTrv_InternetRelationRepasAliment::CorrigerApresChargement(const TypeVersion& AVersion) {
  if (!Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({10, 0, 0, 8})))
    return;
  TBaseXiTrv* base = CorrectionsApresChargementInterne::Base();
  TXiInternetRelationRepasAliment* relations = base != nullptr ? base->XiInternetRelationRepasAliment() : nullptr;
  if (relations == nullptr) return;
  // The cursor stays where the walk ends.
  CorrectionsApresChargementInterne::ParcourirSupprimable<TypeInternetRelationRepasAliment>(
      relations, [&](const TypeInternetRelationRepasAliment& ARelation) {
        if (ARelation.NumeroInternetRepas == 0 || ARelation.NumeroInternetAliment == 0)
          TraitementsTrv_InternetRelationRepasAliment::Supprimer(OutilsCurseur::NumeroCourant(relations));
      });
}

void TraitementsTrv_RelationEtablissementLV1::CorrigerApresChargement() {
  TBaseXiTrv* base = CorrectionsApresChargementInterne::Base();
  TXiRelationEtablissementLV1* relations = base != nullptr ? base->XiRelationEtablissementLV1() : nullptr;
  if (relations == nullptr || !CorrectionsApresChargementInterne::EnConversion()) return;
  TGardeCurseur garde(relations);
  TDynArray<uint32_t> numeros;
  relations->GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) {
    TypeRelationEtablissementLV1 relation;
    if (!relations->GestionCourant()->Acceder(numero) || !OutilsCurseur::LireCourant(relations, relation)) continue;
    if (relation.NumeroLV1 == 0) TraitementsTrv_RelationEtablissementLV1::Supprimer(numero);
  }
}

void TraitementsTrv_RelationOrientationEtablissement::CorrigerApresChargement() {
  TBaseXiTrv* base = CorrectionsApresChargementInterne::Base();
  TXiRelationOrientationEtablissement* relations =
      base != nullptr ? base->XiRelationOrientationEtablissement() : nullptr;
  if (relations == nullptr || !CorrectionsApresChargementInterne::EnConversion()) return;
  CorrectionsApresChargementInterne::ParcourirSupprimableGarde<TypeRelationOrientationEtablissement>(
      relations, [&](const TypeRelationOrientationEtablissement& ARelation) {
        if (ARelation.NumeroEtablissement == 0)
          TraitementsTrv_RelationOrientationEtablissement::Supprimer(OutilsCurseur::NumeroCourant(relations));
      });
}

void TraitementsTrv_RelationSpecialiteOption::CorrigerApresChargement() {
  TBaseXiTrv* base = CorrectionsApresChargementInterne::Base();
  TXiRelationSpecialiteOption* relations = base != nullptr ? base->XiRelationSpecialiteOption() : nullptr;
  if (relations == nullptr || !CorrectionsApresChargementInterne::EnConversion()) return;
  CorrectionsApresChargementInterne::ParcourirSupprimableGarde<TypeRelationSpecialiteOption>(
      relations, [&](const TypeRelationSpecialiteOption& ARelation) {
        if (ARelation.NumeroSpecialite == 0 || ARelation.NumeroOption == 0)
          TraitementsTrv_RelationSpecialiteOption::Supprimer(OutilsCurseur::NumeroCourant(relations));
      });
}
