#include "storage/people/NetTableTrv_InfosProfesseurQELAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_FonctionProf.h"
#include "tables/people/TableTrv_Grade.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"
#include "tables/structure/TableTrv_ModaliteService.h"
#include "tables/people/TableTrv_NatureSupport.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_Ville.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetInfosProfesseurQELAvant1600, TypeInfosProfesseurQELLu);

MK_DEFINIR_CLASSE(TNetInfosProfesseurQELAvant1600, TNetXiTrv, nullptr)

void TNetInfosProfesseurQELAvant1600::ConvertirDepuisNet(const TypeNetInfosProfesseurQELAvant1600& ANet,
                                                         TypeInfosProfesseurQELLu& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsDepuisNet(ANet, AArticle);
  const uint32_t professeur =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfesseur, true, 0, false, AErreur, proprietaire);
  const uint32_t grade = IdentVersNumero(base->XiGrade(), ANet.IdentGrade, false, 0, false, AErreur, proprietaire);
  const uint32_t modaliteAffectation = IdentVersNumero(base->XiModaliteAffectation(), ANet.IdentModaliteAffectation,
                                                       false, 0, false, AErreur, proprietaire);
  const uint32_t modaliteService =
      IdentVersNumero(base->XiModaliteService(), ANet.IdentModaliteService, false, 0, false, AErreur, proprietaire);
  const uint32_t fonctionProf =
      IdentVersNumero(base->XiFonctionProf(), ANet.IdentFonctionProf, false, 0, false, AErreur, proprietaire);
  const uint32_t natureSupport =
      IdentVersNumero(base->XiNatureSupport(), ANet.IdentNatureSupport, false, 0, false, AErreur, proprietaire);
  const uint32_t ville = IdentVersNumero(base->XiVille(), ANet.IdentVille, false, 0, false, AErreur, proprietaire);
  const uint32_t pays = IdentVersNumero(base->XiPays(), ANet.IdentPays, false, 0, false, AErreur, proprietaire);
  uint32_t discipline =
      IdentVersNumero(base->XiDiscipline(), ANet.IdentDisciplineRecrut, true, 0, false, AErreur, proprietaire);
  if (discipline != 0 && discipline == base->XiDiscipline()->GetDisciplineSansNom()) discipline = 0;
  const auto support =
      static_cast<TypeSupport>(ValeurEnumerationStockee(this, AErreur, ANet.Support, 3, u"Support"));

  try {
    TXiProfesseur* professeurs = base->XiProfesseur();
    TypeProfesseur article;
    if (professeur == 0 || !professeurs->EstModifiable(professeur) ||
        !professeurs->TryLireArticle(professeur, article))
      return;
    article.NomJeuneFille = TypeChaineCourte30(ANet.NomJeuneFille).EnChaine();
    article.EchelonGrade = ANet.EchelonGrade;
    article.Support = support;
    article.DateGrade = ANet.DateGrade;
    article.DateAffectation = ANet.DateAffectation;
    article.DateInspection = ANet.DateInspection;
    article.NumeroGrade = grade;
    article.NumeroModaliteAffectation = modaliteAffectation;
    article.NumeroModaliteService = modaliteService;
    article.NumeroFonctionProf = fonctionProf;
    article.NumeroNatureSupport = natureSupport;
    article.NumeroDisciplineRecrut = discipline;

    TypeCoordonnees coordonnees;
    professeurs->GetCoordonnees(professeur, coordonnees);
    const Chaine adresse1 = TypeChaineCourte32(ANet.Adresse1).EnChaine();
    const Chaine adresse2 = TypeChaineCourte32(ANet.Adresse2).EnChaine();
    const Chaine adresse3 = TypeChaineCourte32(ANet.Adresse3).EnChaine();
    const Chaine adresse4 = TypeChaineCourte32(ANet.Adresse4).EnChaine();
    const Chaine codePostal = TypeChaineCourte5(ANet.CodePostal).EnChaine();
    const Chaine telephone1 = TypeChaineCourte20(ANet.NumeroTel1).EnChaine();
    const Chaine telephone2 = TypeChaineCourte20(ANet.NumeroTel2).EnChaine();
    const bool ecrireCoordonnees = !adresse1.empty() || !adresse2.empty() || !adresse3.empty() ||
                                   !adresse4.empty() || !codePostal.empty() || !telephone1.empty() ||
                                   !telephone2.empty() || ville != 0 || pays != 0;
    if (ecrireCoordonnees) {
      coordonnees.Adresse1 = adresse1;
      coordonnees.Adresse2 = adresse2;
      coordonnees.Adresse3 = adresse3;
      coordonnees.Adresse4 = adresse4;
      coordonnees.CodePostal = codePostal;
      coordonnees.TelephoneFixe = telephone1;
      coordonnees.TelephonePortable.Numero = telephone2;
      coordonnees.NumeroVille = ville;
      coordonnees.NumeroPays = pays;
    }

    TXiAuthentifiant* authentifiants = base->XiAuthentifiant();
    TypeAuthentifiant authentifiant;
    authentifiants->InitialiserArticle(authentifiant);
    if (authentifiants->TryLireArticle(article.NumeroAuthentifiant, authentifiant)) {
      const TypeLoginCrypte login = ANet.Login;
      TRequetesAuthentifiantProfesseur* requetes = base->RequetesAuthentifiantProfesseur();
      if (!requetes->IdentifiantExiste(login, GAut_Tarvik, article.NumeroAuthentifiant))
        authentifiant.Login = login;
      else
        requetes->GenererIdentifiant(article.Nom, article.Prenom, GAut_Tarvik, professeur, authentifiant.Login);
      authentifiant.MotDePasse = ANet.MotDePasseInternet;
      authentifiant.MasquerMDP = ANet.MasquerMDPInternet;
    } else {
      authentifiants->InitialiserArticle(authentifiant);
    }

    IPtr<IServiceProfesseur> service;
    ServiceTrv_Professeur::ServiceProfesseur(base->Services(), service);
    if (ecrireCoordonnees)
      service->ModifierSurModeleAvecCoordonneesEtAuthentifiant(professeur, article, coordonnees, authentifiant, false);
    else
      service->ModifierSurModeleAvecAuthentifiant(professeur, article, authentifiant, false);
  } catch (const Exception&) {
    // The teacher keeps what he had: his details are lost, not the base.
  }
}

TNetXi* TInstanciateurInfosProfesseurQELAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr, {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetInfosProfesseurQELAvant1600>())});
  if (classe == nullptr) return nullptr;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, nullptr,
                                     u"INFOSPROFESSEUR", {});
}
