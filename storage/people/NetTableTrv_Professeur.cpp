#include "storage/people/NetTableTrv_Professeur.h"

#include <algorithm>
#include <type_traits>

#include "base/BaseXiTrv.h"
#include "datacore/BaseXi.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/Erreur.h"
#include "foundation/LectureNonAlignee.h"
#include "foundation/LoginCrypte.h"
#include "platform/Encodage.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_ProfesseurHistorique.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/people/NetTableTrv_InfosProfesseurVlmAvantTarvik.h"
#include "storage/people/NetTableTrv_InspecteurPedagogique.h"
#include "storage/structure/NetTableTrv_Matiere.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/people/TableTrv_FonctionProf.h"
#include "tables/people/TableTrv_Grade.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"
#include "tables/structure/TableTrv_ModaliteService.h"
#include "tables/people/TableTrv_NatureSupport.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"

MK_COPIES_STOCKEES(TypeNetProfesseur, TypeProfesseur);
MK_COPIES_STOCKEES_LECTURE(TypeNetProfesseurAvant21, TypeProfesseur);
MK_COPIES_STOCKEES_LECTURE(TypeNetProfesseurTRVAvant20_0_0, TypeProfesseur);
MK_COPIES_STOCKEES_LECTURE(TypeNetProfesseurQELAvant1600, TypeProfesseur);

MK_DEFINIR_CLASSE(TNetProfesseur, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfesseurAvant21, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfesseurTRVAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfesseurQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfesseurVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfesseurTessarinVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfesseurVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxProfesseur, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

const Chaine cNetTableTrv_ProfesseurSeparation = u"SeparationProfesseurHistoriqueVLM";
const Chaine cNetTableTrv_ProfesseurInspecteur = u"InspecteurQELAvantTarvik";
const Chaine cNetTableTrv_ProfesseurEtablissementVS = u"SuppressionEtablissementVSAvantTarvik";

template <class T>
TXiClientServeur_* NetTableTrv_ProfesseurTable(T* ATable) {
  return static_cast<TXiClientServeur_*>(ATable);
}

// The stored references every form of the school base holds, by ident.
struct TNetTableTrv_ProfesseurIdents {
  uint32_t Civilite = 0;
  uint32_t Discipline = 0;
  uint32_t Statut = 0;
  uint32_t EtablissementVS = 0;
  uint32_t MatierePref = 0;
  uint32_t Autorisation = 0;
  uint32_t Contraintes = 0;
  uint32_t Coordonnees = 0;
  uint32_t Authentifiant = 0;
  uint32_t AuthentifiantENT = 0;
  uint32_t AuthentifiantTessarin = 0;
  uint32_t AuthentifiantCAS = 0;
  uint32_t Inspecteur = 0;
  uint32_t Grade = 0;
  uint32_t ModaliteAffectation = 0;
  uint32_t ModaliteService = 0;
  uint32_t FonctionProf = 0;
  uint32_t NatureSupport = 0;
  uint32_t DisciplineRecrut = 0;
};

template <class TStocke>
TNetTableTrv_ProfesseurIdents NetTableTrv_ProfesseurIdentsDe(const TStocke& ANet) {
  TNetTableTrv_ProfesseurIdents idents;
  idents.Civilite = ANet.IdentCivilite;
  idents.Discipline = ANet.IdentDiscipline;
  idents.Statut = ANet.IdentStatut;
  idents.EtablissementVS = ANet.IdentEtablissementVS;
  idents.MatierePref = ANet.IdentMatierePref;
  idents.Autorisation = ANet.IdentAutorisation;
  idents.Contraintes = ANet.IdentContraintes;
  idents.Coordonnees = ANet.IdentCoordonnees;
  idents.Authentifiant = ANet.IdentAuthentifiant;
  idents.AuthentifiantENT = ANet.IdentAuthentifiantENT;
  idents.AuthentifiantTessarin = ANet.IdentAuthentifiantTessarin;
  idents.AuthentifiantCAS = ANet.IdentAuthentifiantCAS;
  idents.Inspecteur = ANet.IdentInspecteur;
  idents.Grade = ANet.IdentGrade;
  idents.ModaliteAffectation = ANet.IdentModaliteAffectation;
  idents.ModaliteService = ANet.IdentModaliteService;
  idents.FonctionProf = ANet.IdentFonctionProf;
  idents.NatureSupport = ANet.IdentNatureSupport;
  idents.DisciplineRecrut = ANet.IdentDisciplineRecrut;
  return idents;
}

// The preferred subject: a zero ident, or one that designates no subject,
// gives the substitute subject without error.
uint32_t NetTableTrv_ProfesseurMatierePref(TNetXiTrv* ANetXi, uint32_t AIdent, IPtr<IResultat>& AErreur) {
  TXiMatiere* matieres = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi)->XiMatiere();
  const uint32_t substitut = matieres != nullptr ? matieres->GetNumeroMatiereVide() : 0;
  return IdentVersNumero(matieres, AIdent, true, substitut, true, AErreur, ANetXi->GetXi());
}

void NetTableTrv_ProfesseurTraduireIdents(TNetXiTrv* ANetXi, const TNetTableTrv_ProfesseurIdents& AIdents,
                                          TypeProfesseur& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  auto lire = [&](TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire) {
    return IdentVersNumero(ATable, AIdent, AObligatoire, 0, false, AErreur, proprietaire);
  };
  TXiClientServeur_* authentifiants = NetTableTrv_ProfesseurTable(base->XiAuthentifiant());
  TXiClientServeur_* disciplines = NetTableTrv_ProfesseurTable(base->XiDiscipline());
  AArticle.NumeroInspecteur =
      lire(NetTableTrv_ProfesseurTable(base->XiInspecteurPedagogique()), AIdents.Inspecteur, false);
  AArticle.NumeroCivilite = lire(NetTableTrv_ProfesseurTable(base->XiCivilite()), AIdents.Civilite, false);
  AArticle.NumeroDiscipline = lire(disciplines, AIdents.Discipline, false);
  AArticle.NumeroStatut = lire(NetTableTrv_ProfesseurTable(base->XiStatut()), AIdents.Statut, true);
  AArticle.NumeroEtablissementVS =
      lire(NetTableTrv_ProfesseurTable(base->XiEtablissement()), AIdents.EtablissementVS, false);
  AArticle.NumeroMatierePref = NetTableTrv_ProfesseurMatierePref(ANetXi, AIdents.MatierePref, AErreur);
  AArticle.NumeroAutorisation =
      lire(NetTableTrv_ProfesseurTable(base->XiAutorisationProfesseur()), AIdents.Autorisation, true);
  AArticle.NumeroContraintes =
      lire(NetTableTrv_ProfesseurTable(base->XiContraintesProfesseur()), AIdents.Contraintes, true);
  AArticle.NumeroCoordonnees = lire(NetTableTrv_ProfesseurTable(base->XiCoordonnees()), AIdents.Coordonnees, false);
  AArticle.NumeroAuthentifiant = lire(authentifiants, AIdents.Authentifiant, true);
  AArticle.NumeroAuthentifiantENT = lire(authentifiants, AIdents.AuthentifiantENT, true);
  AArticle.NumeroAuthentifiantTessarin = lire(authentifiants, AIdents.AuthentifiantTessarin, true);
  AArticle.NumeroAuthentifiantCAS = lire(authentifiants, AIdents.AuthentifiantCAS, false);
  AArticle.NumeroGrade = lire(NetTableTrv_ProfesseurTable(base->XiGrade()), AIdents.Grade, false);
  AArticle.NumeroModaliteAffectation =
      lire(NetTableTrv_ProfesseurTable(base->XiModaliteAffectation()), AIdents.ModaliteAffectation, false);
  AArticle.NumeroModaliteService =
      lire(NetTableTrv_ProfesseurTable(base->XiModaliteService()), AIdents.ModaliteService, false);
  AArticle.NumeroFonctionProf = lire(NetTableTrv_ProfesseurTable(base->XiFonctionProf()), AIdents.FonctionProf, false);
  AArticle.NumeroNatureSupport =
      lire(NetTableTrv_ProfesseurTable(base->XiNatureSupport()), AIdents.NatureSupport, false);
  AArticle.NumeroDisciplineRecrut = lire(disciplines, AIdents.DisciplineRecrut, false);
}

// The text of a short string of a packed record, read by value: the field
// may be unaligned.
#define NETTABLETRV_PROFESSEUR_COURTE(AChamp) LireNonAligne<std::remove_cvref_t<decltype(AChamp)>>(&(AChamp)).EnChaine()

// The birth town of an older form, which kept its label: the only town of
// that label (case and diacritics ignored) without department, else a new
// town of that label in the department of empty code. Any failure gives 0.
uint32_t NetTableTrv_ProfesseurVilleNaissance(TBaseXiTrv* ABase, const Chaine& ALibelle) {
  if (ALibelle.empty() || ABase == nullptr || ABase->XiVille() == nullptr) return 0;
  try {
    const uint32_t numero = ABase->XiVille()->NumeroVilleDeLibelle(ALibelle, true);
    if (numero != 0) return numero;
    const uint32_t departement =
        ABase->XiDepartement() != nullptr ? ABase->XiDepartement()->NumeroDepartementDeCode(Chaine()) : 0;
    IPtr<IServiceVille> service;
    ServiceTrv_Ville::ServiceVille(ABase->Services(), service);
    uint32_t cree = 0;
    service->Creer(ALibelle, departement, cree);
    return cree;
  } catch (...) {
    // The teacher is still read, without birth town.
    return 0;
  }
}

// A credential of the teacher, made through the credentials' service with
// a login from the teacher's names; AMotDePasse nil: the genre's initial
// password. Raises what the queries or the service raise.
uint32_t NetTableTrv_ProfesseurCreerAuthentifiant(TBaseXiTrv* ABase, TypeGenreAuthentifiant AGenre, const Chaine& ANom,
                                                  const Chaine& APrenom, const TypeMotDePasseCrypte* AMotDePasse,
                                                  bool AMasquerMDP) {
  TRequetesAuthentifiantProfesseur* requetes = ABase->RequetesAuthentifiantProfesseur();
  if (requetes == nullptr || ABase->XiAuthentifiant() == nullptr) throw EAbort(u"");
  TypeAuthentifiant authentifiant;
  ABase->XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = GConnex_PersonnelProfs;
  requetes->GenererIdentifiant(ANom, APrenom, AGenre, 0, authentifiant.Login);
  if (AMotDePasse != nullptr) {
    authentifiant.MotDePasse = *AMotDePasse;
    authentifiant.MasquerMDP = AMasquerMDP;
  } else {
    requetes->MotDePasseInitial(AGenre, authentifiant.MotDePasse);
  }
  IPtr<IServiceAuthentifiant> service;
  ServiceTrv_Authentifiant::ServiceAuthentifiant(ABase->Services(), service);
  uint32_t numero = 0;
  service->Creer(authentifiant, numero);
  return numero;
}

// Runs the default rows of another table before the old teachers are read.
void NetTableTrv_ProfesseurInitialiserTable(TNetXiTrv* ANetXi, TClass AClasseTable) {
  if (ANetXi->GetBaseXi() != nullptr) ANetXi->GetBaseXi()->InitialiserArticlesInitiaux(AClasseTable, false);
}

// An error of the grades product's conversion, under "Pb conversion base".
void NetTableTrv_ProfesseurAjouterErreur(IPtr<IResultat>& AErreur, const TResourceString& AMessage) {
  IPtr<IErreur> erreur(new TErreur(LoadResString(AMessage)));
  erreur->AjouterDansErreur(AErreur, LoadResString(rsStockageProfesseurPbConversionBase));
}

// What the three forms of the grades product share, once their record is
// read into plain values.
struct TNetTableTrv_ProfesseurVLM {
  uint32_t Ident = 0;
  uint32_t IdentAutorisation = 0;
  Chaine Nom;
  Chaine Prenom;
  uint32_t IdentCivilite = 0;
  uint32_t NumeroGeneration = 0;
  TypeMotDePasseCrypte MotDePasse;
  bool MasquerMDP = false;
  bool Historique = false;
  uint32_t IdentInfosProfesseur = 0;
  bool AvecDiscipline = false;
  uint32_t IdentDiscipline = 0;
  bool AvantOnze = false;
};

// The 16-byte password of the grades product below 11: its length byte
// and up to 15 characters, a scrambled field. A length beyond 15 is cut to
// the field; a field too short to hold the scrambling prefix (4 bytes) is
// no password.
TypeMotDePasseCrypte NetTableTrv_ProfesseurMotDePasseAV11(const uint8_t (&AAncien)[16]) {
  const uint8_t longueur = std::min<uint8_t>(AAncien[0], 15);
  TypeMotDePasseCrypte motDePasse;
  if (longueur >= 4) motDePasse.DepuisAncienFormat(TOpenArray<uint8_t>(AAncien + 1, longueur), true);
  return motDePasse;
}

// A provisional login ("1RAZ...") of an old credential becomes a login made
// from the teacher's names; other logins are left alone. Failures are
// swallowed.
void NetTableTrv_ProfesseurRegenererLogin(TBaseXiTrv* ABase, uint32_t ANumero, const Chaine& ANom,
                                          const Chaine& APrenom) {
  try {
    TXiAuthentifiant* authentifiants = ABase->XiAuthentifiant();
    TypeAuthentifiant authentifiant;
    if (authentifiants == nullptr || !authentifiants->TryLireArticle(ANumero, authentifiant)) return;
    if (authentifiant.Login.GetLogin().rfind(u"1RAZ", 0) != 0) return;
    TRequetesAuthentifiantProfesseur* requetes = ABase->RequetesAuthentifiantProfesseur();
    if (requetes == nullptr) return;
    requetes->GenererIdentifiant(ANom, APrenom, authentifiant.GenreAuthentifiant, 0, authentifiant.Login);
    authentifiant.GenreModifMDP = TMMDP_Initialisation;
    IPtr<IServiceAuthentifiant> service;
    ServiceTrv_Authentifiant::ServiceAuthentifiant(ABase->Services(), service);
    service->Modifier(ANumero, authentifiant, true);
  } catch (...) {
    // The credential keeps its provisional login.
  }
}

// The credentials, contact details and web settings that the old
// teacher-information table held for this teacher; nothing when the base
// has no such table.
void NetTableTrv_ProfesseurRecupererInfos(TNetXiTrv* ANetXi, uint32_t AIdentInfos, TypeProfesseur& AArticle,
                                          IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  auto* infos =
      dynamic_cast<TXiInfosProfesseurVlmAvantTarvik*>(base->GetTable(TXiInfosProfesseurVlmAvantTarvik::StaticClass()));
  if (infos == nullptr) return;
  IPtr<IResultat> erreurTraduction;
  const uint32_t numero = IdentVersNumero(infos, AIdentInfos, true, 0, false, erreurTraduction, ANetXi->GetXi());
  TypeInfosProfesseurVlmAvantTarvik info;
  if (erreurTraduction || numero == 0 || !infos->TryLireArticle(numero, info)) {
    NetTableTrv_ProfesseurAjouterErreur(AErreur, rsStockageProfesseurInfosNonRecuperees);
    return;
  }
  for (uint32_t authentifiant : {info.NumeroAuthentifiant, info.NumeroAuthentifiantENT, info.NumeroAuthentifiantCAS})
    if (authentifiant != 0) NetTableTrv_ProfesseurRegenererLogin(base, authentifiant, AArticle.Nom, AArticle.Prenom);
  AArticle.NumeroAuthentifiant = info.NumeroAuthentifiant;
  AArticle.NumeroAuthentifiantENT = info.NumeroAuthentifiantENT;
  AArticle.NumeroAuthentifiantCAS = info.NumeroAuthentifiantCAS;
  AArticle.NumeroCoordonnees = info.NumeroCoordonnees;
  AArticle.NUMEN = info.NUMEN;
  AArticle.ParametresInternet = info.ParametresInternet;
  AArticle.DestinataireInfosGenerales = info.DestinataireInfosGenerales;
  AArticle.DestinataireInfosParent = info.DestinataireInfosParents;
  AArticle.ConsultationCDTAutorisee = info.ConsultationCDTAutorisee;
  AArticle.CodeProfesseur = info.CodeProfesseur;
  AArticle.DateDerniereTentativeAuthentification = info.DateDerniereTentativeAuthentification;
  AArticle.TentativeConnexionCompteAvecEchec = info.TentativeConnexionCompteAvecEchec;
}

void NetTableTrv_ProfesseurDepuisVLM(TNetXiTrv* ANetXi, const TNetTableTrv_ProfesseurVLM& ANet,
                                     TypeProfesseur& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = ANet.Nom;
  AArticle.Prenom = ANet.Prenom;
  TXiAutorisationProfesseur* autorisations = base->XiAutorisationProfesseur();
  if (ANet.AvantOnze) {
    AArticle.NumeroAutorisation =
        IdentVersNumero(autorisations, ANet.IdentAutorisation, true, 0, false, AErreur, proprietaire);
  } else {
    const uint32_t profil1 = autorisations != nullptr ? autorisations->GetAutorisationPreProfil1() : 0;
    AArticle.NumeroAutorisation =
        IdentVersNumero(autorisations, ANet.IdentAutorisation, !ANet.Historique, profil1, true, AErreur, proprietaire);
  }
  TXiCivilite* civilites = base->XiCivilite();
  const uint32_t civilite = IdentVersNumero(civilites, ANet.IdentCivilite, false, 0, false, AErreur, proprietaire);
  if (civilites != nullptr && civilites->EstCiviliteRenseignee(civilite)) AArticle.NumeroCivilite = civilite;
  AArticle.NumeroGeneration = ANet.NumeroGeneration;
  if (ANet.AvecDiscipline)
    AArticle.NumeroDiscipline =
        IdentVersNumero(base->XiDiscipline(), ANet.IdentDiscipline, false, 0, false, AErreur, proprietaire);

  auto* separation = dynamic_cast<TConvertisseurRessourceHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, cNetTableTrv_ProfesseurSeparation));
  if (ANet.Historique) {
    // A former teacher goes to the former teachers; the row itself is not
    // loaded. A failing service stops the reading of the table.
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
    IPtr<IServiceProfesseurHistorique> service;
    ServiceTrv_ProfesseurHistorique::ServiceProfesseurHistorique(base->Services(), service);
    uint32_t numero = 0;
    service->Creer(AArticle.Nom, AArticle.Prenom, AArticle.NumeroCivilite, numero);
    if (separation != nullptr && base->XiProfesseurHistorique() != nullptr)
      separation->AjouterTranslationHistorique(ANet.Ident, base->XiProfesseurHistorique()->GetIdentDeNumero(numero),
                                               true);
    return;
  }
  if (separation != nullptr) separation->AjouterTranslationHistorique(ANet.Ident, ANet.Ident, false);

  if (AErreur) return;
  NetTableTrv_ProfesseurRecupererInfos(ANetXi, ANet.IdentInfosProfesseur, AArticle, AErreur);
  if (AErreur) return;
  try {
    AArticle.NumeroAuthentifiantTessarin = NetTableTrv_ProfesseurCreerAuthentifiant(
        base, GAut_Tessarin, AArticle.Nom, AArticle.Prenom, &ANet.MotDePasse, ANet.MasquerMDP);
  } catch (...) {
    AArticle.NumeroAuthentifiantTessarin = 0;
    NetTableTrv_ProfesseurAjouterErreur(AErreur, rsStockageProfesseurAuthentifiantTessarinImpossible);
  }
  if (AErreur) return;
  try {
    TXiContraintesProfesseur* contraintes = base->XiContraintesProfesseur();
    if (contraintes == nullptr) throw EAbort(u"");
    TypeContraintesProfesseur nouvelles{};
    contraintes->InitialiserArticle(nouvelles);
    AArticle.NumeroContraintes = contraintes->Creer(nouvelles);
  } catch (...) {
    NetTableTrv_ProfesseurAjouterErreur(AErreur, rsStockageProfesseurContrainteImpossible);
  }
}

template <class TStocke>
void NetTableTrv_ProfesseurVLMCommun(const TStocke& ANet, TNetTableTrv_ProfesseurVLM& AValeurs) {
  AValeurs.Ident = ANet.Ident;
  AValeurs.IdentAutorisation = ANet.IdentAutorisation;
  AValeurs.IdentCivilite = ANet.IdentCivilite;
  AValeurs.NumeroGeneration = ANet.NumeroGeneration;
  AValeurs.MasquerMDP = ANet.MasquerMDP;
  AValeurs.Historique = ANet.Historique;
  AValeurs.IdentInfosProfesseur = ANet.IdentInfosProfesseur;
}

}  // namespace

// ---- Current form

void TNetProfesseur::ConvertirDepuisNet(const TypeNetProfesseur& ANet, TypeProfesseur& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_ProfesseurTraduireIdents(this, NetTableTrv_ProfesseurIdentsDe(ANet), AArticle, AErreur);
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  AArticle.NumeroLiveEdu = IdentVersNumero(base->XiLiveEdu(), ANet.IdentLiveEdu, false, 0, false, AErreur, GetXi());
  AArticle.NumeroVilleNaissance =
      IdentVersNumero(base->XiVille(), ANet.IdentVilleNaissance, false, 0, false, AErreur, GetXi());
}

void TNetProfesseur::ConvertirVersNet(const TypeProfesseur& AArticle, TypeNetProfesseur& ANet, IPtr<IResultat>& AErreur,
                                      uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  auto ecrire = [&](TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire) {
    return NumeroVersIdent(ATable, ANumero, AObligatoire, 0, false, AErreur, GetXi());
  };
  TXiClientServeur_* authentifiants = NetTableTrv_ProfesseurTable(base->XiAuthentifiant());
  TXiClientServeur_* disciplines = NetTableTrv_ProfesseurTable(base->XiDiscipline());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCivilite = ecrire(NetTableTrv_ProfesseurTable(base->XiCivilite()), AArticle.NumeroCivilite, false);
  ANet.IdentDiscipline = ecrire(disciplines, AArticle.NumeroDiscipline, false);
  ANet.IdentStatut = ecrire(NetTableTrv_ProfesseurTable(base->XiStatut()), AArticle.NumeroStatut, true);
  ANet.IdentVilleNaissance = ecrire(NetTableTrv_ProfesseurTable(base->XiVille()), AArticle.NumeroVilleNaissance, false);
  ANet.IdentEtablissementVS =
      ecrire(NetTableTrv_ProfesseurTable(base->XiEtablissement()), AArticle.NumeroEtablissementVS, false);
  ANet.IdentInspecteur =
      ecrire(NetTableTrv_ProfesseurTable(base->XiInspecteurPedagogique()), AArticle.NumeroInspecteur, false);
  ANet.IdentMatierePref = ecrire(NetTableTrv_ProfesseurTable(base->XiMatiere()), AArticle.NumeroMatierePref, true);
  ANet.IdentAutorisation =
      ecrire(NetTableTrv_ProfesseurTable(base->XiAutorisationProfesseur()), AArticle.NumeroAutorisation, true);
  ANet.IdentContraintes =
      ecrire(NetTableTrv_ProfesseurTable(base->XiContraintesProfesseur()), AArticle.NumeroContraintes, true);
  ANet.IdentCoordonnees = ecrire(NetTableTrv_ProfesseurTable(base->XiCoordonnees()), AArticle.NumeroCoordonnees, false);
  ANet.IdentLiveEdu = ecrire(NetTableTrv_ProfesseurTable(base->XiLiveEdu()), AArticle.NumeroLiveEdu, false);
  ANet.IdentAuthentifiant = ecrire(authentifiants, AArticle.NumeroAuthentifiant, true);
  ANet.IdentAuthentifiantENT = ecrire(authentifiants, AArticle.NumeroAuthentifiantENT, true);
  ANet.IdentAuthentifiantTessarin = ecrire(authentifiants, AArticle.NumeroAuthentifiantTessarin, true);
  ANet.IdentAuthentifiantCAS = ecrire(authentifiants, AArticle.NumeroAuthentifiantCAS, false);
  ANet.IdentGrade = ecrire(NetTableTrv_ProfesseurTable(base->XiGrade()), AArticle.NumeroGrade, false);
  ANet.IdentModaliteAffectation =
      ecrire(NetTableTrv_ProfesseurTable(base->XiModaliteAffectation()), AArticle.NumeroModaliteAffectation, false);
  ANet.IdentModaliteService =
      ecrire(NetTableTrv_ProfesseurTable(base->XiModaliteService()), AArticle.NumeroModaliteService, false);
  ANet.IdentFonctionProf =
      ecrire(NetTableTrv_ProfesseurTable(base->XiFonctionProf()), AArticle.NumeroFonctionProf, false);
  ANet.IdentNatureSupport =
      ecrire(NetTableTrv_ProfesseurTable(base->XiNatureSupport()), AArticle.NumeroNatureSupport, false);
  ANet.IdentDisciplineRecrut = ecrire(disciplines, AArticle.NumeroDisciplineRecrut, false);
}

// ---- Older forms of the school base

void TNetProfesseurAvant21::ConvertirDepuisNet(const TypeNetProfesseurAvant21& ANet, TypeProfesseur& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_ProfesseurTraduireIdents(this, NetTableTrv_ProfesseurIdentsDe(ANet), AArticle, AErreur);
  AArticle.NumeroVilleNaissance =
      NetTableTrv_ProfesseurVilleNaissance(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANet.LieuNaissance);
}

void TNetProfesseurTRVAvant20_0_0::ConvertirDepuisNet(const TypeNetProfesseurTRVAvant20_0_0& ANet,
                                                      TypeProfesseur& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = NETTABLETRV_PROFESSEUR_COURTE(ANet.Nom);
  AArticle.Prenom = NETTABLETRV_PROFESSEUR_COURTE(ANet.Prenom);
  AArticle.AbreviationNom = NETTABLETRV_PROFESSEUR_COURTE(ANet.AbreviationNom);
  AArticle.Infos = NETTABLETRV_PROFESSEUR_COURTE(ANet.Infos);
  AArticle.NumeroIndividu = NETTABLETRV_PROFESSEUR_COURTE(ANet.NumeroIndividu);
  AArticle.Diplome = NETTABLETRV_PROFESSEUR_COURTE(ANet.Diplome);
  AArticle.Commentaire = NETTABLETRV_PROFESSEUR_COURTE(ANet.Commentaire);
  AArticle.NumeroInsee = NETTABLETRV_PROFESSEUR_COURTE(ANet.NumeroInsee);
  AArticle.NomJeuneFille = NETTABLETRV_PROFESSEUR_COURTE(ANet.NomJeuneFille);
  AArticle.NUMEN = NETTABLETRV_PROFESSEUR_COURTE(ANet.NUMEN);
  AArticle.ParametresInternet = NETTABLETRV_PROFESSEUR_COURTE(ANet.ParametresInternet);
  AArticle.CodeProfesseur = NETTABLETRV_PROFESSEUR_COURTE(ANet.CodeProfesseur);
  NetTableTrv_ProfesseurTraduireIdents(this, NetTableTrv_ProfesseurIdentsDe(ANet), AArticle, AErreur);
  AArticle.NumeroVilleNaissance = NetTableTrv_ProfesseurVilleNaissance(
      InstanciateurNetXiTrv::BaseXiTrvDeTable(this), NETTABLETRV_PROFESSEUR_COURTE(ANet.LieuNaissance));
}

// ---- Timetable product below 16

void TNetProfesseurQELAvant1600::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  NetTableTrv_ProfesseurInitialiserTable(this, TXiAutorisationProfesseur::StaticClass());
}

void TNetProfesseurQELAvant1600::ConvertirDepuisNet(const TypeNetProfesseurQELAvant1600& ANet, TypeProfesseur& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = NETTABLETRV_PROFESSEUR_COURTE(ANet.Nom);
  AArticle.Prenom = NETTABLETRV_PROFESSEUR_COURTE(ANet.Prenom);
  AArticle.AbreviationNom = NETTABLETRV_PROFESSEUR_COURTE(ANet.AbreviationNom);
  AArticle.Infos = NETTABLETRV_PROFESSEUR_COURTE(ANet.Infos);
  AArticle.NumeroIndividu = NETTABLETRV_PROFESSEUR_COURTE(ANet.NumeroIndividu);
  AArticle.Diplome = NETTABLETRV_PROFESSEUR_COURTE(ANet.Diplome);
  AArticle.Commentaire = NETTABLETRV_PROFESSEUR_COURTE(ANet.Commentaire);
  AArticle.NumeroInsee = NETTABLETRV_PROFESSEUR_COURTE(ANet.NumeroInsee);
  AArticle.NombreDOccurences = static_cast<int32_t>(ANet.NombreDOccurences);
  AArticle.QuotiteAnnuelle = LireNonAligne<TypeDuree>(&ANet.QuotiteAnnuelle);
  AArticle.QuotiteService = LireNonAligne<TypeDuree>(&ANet.QuotiteService);
  AArticle.QuotiteServiceRendu = LireNonAligne<TypeDuree>(&ANet.QuotiteServiceRendu);
  AArticle.MaxHeuresServices = LireNonAligne<TypeDuree>(&ANet.MaxHeuresServices);

  AArticle.NumeroVilleNaissance =
      NetTableTrv_ProfesseurVilleNaissance(base, NETTABLETRV_PROFESSEUR_COURTE(ANet.LieuNaissance));
  TXiCivilite* civilites = base->XiCivilite();
  const uint32_t civilite = IdentVersNumero(civilites, ANet.IdentCivilite, false, 0, false, AErreur, proprietaire);
  if (civilites != nullptr && civilites->EstCiviliteRenseignee(civilite)) AArticle.NumeroCivilite = civilite;
  TXiDiscipline* disciplines = base->XiDiscipline();
  const uint32_t discipline = IdentVersNumero(disciplines, ANet.IdentDiscipline, true, 0, false, AErreur, proprietaire);
  // The timetable product stored "no discipline" as the discipline without name.
  if (disciplines != nullptr && discipline != disciplines->GetDisciplineSansNom())
    AArticle.NumeroDiscipline = discipline;
  AArticle.NumeroStatut = IdentVersNumero(base->XiStatut(), ANet.IdentStatut, true, 0, false, AErreur, proprietaire);
  const uint32_t etablissement =
      ConvertisseursNetXiTrv::Translater(this, cNetTableTrv_ProfesseurEtablissementVS, ANet.IdentEtablissementVS);
  AArticle.NumeroEtablissementVS =
      IdentVersNumero(base->XiEtablissement(), etablissement, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroMatierePref = NetTableTrv_ProfesseurMatierePref(this, ANet.IdentMatierePref, AErreur);
  AArticle.NumeroAutorisation =
      base->XiAutorisationProfesseur() != nullptr ? base->XiAutorisationProfesseur()->GetAutorisationPreProfil1() : 0;

  try {
    TXiContraintesProfesseur* contraintes = base->XiContraintesProfesseur();
    TXiCoordonnees* coordonnees = base->XiCoordonnees();
    if (contraintes == nullptr || coordonnees == nullptr || base->XiAuthentifiant() == nullptr) throw EAbort(u"");
    TypeContraintesProfesseur nouvelles{};
    contraintes->InitialiserArticle(nouvelles);
    nouvelles.TravailEnDemiJournee = ANet.TravailEnDemiJournee;
    nouvelles.MaxHeuresParJour = ANet.MaxHeuresParJour;
    nouvelles.MaxHeuresMatin = ANet.MaxHeuresMatin;
    nouvelles.MaxHeuresApresMidi = ANet.MaxHeuresApresMidi;
    nouvelles.MaxMatinsTravailles = ANet.MaxMatinsTravailles;
    nouvelles.MaxApresMidisTravailles = ANet.MaxApresMidisTravailles;
    nouvelles.JoursLibresGarantis = ANet.JoursLibresGarantis;
    nouvelles.DemiJoursLibresGarantis = ANet.DemiJoursLibresGarantis;
    nouvelles.JoursEcourtesAuPlusTotGarantis = ANet.JoursEcourtesAuPlusTotGarantis;
    nouvelles.NombreHeuresEcourteesAuPlusTot = ANet.NombreHeuresEcourteesAuPlusTot;
    nouvelles.JoursEcourtesAuPlusTardGarantis = ANet.JoursEcourtesAuPlusTardGarantis;
    nouvelles.NombreHeuresEcourteesAuPlusTard = ANet.NombreHeuresEcourteesAuPlusTard;
    nouvelles.JoursConcernesDemiPension = LireNonAligne<TypeJoursSemaine>(&ANet.JoursConcernesDemiPension);
    AArticle.NumeroContraintes = contraintes->Creer(nouvelles);

    const Chaine email = NETTABLETRV_PROFESSEUR_COURTE(ANet.EMail);
    if (!email.empty() || ANet.AccepteSMS) {
      TypeCoordonnees contact{};
      coordonnees->InitialiserArticle(contact);
      contact.SMSAutorise = ANet.AccepteSMS;
      contact.Email = email;
      contact.EmailAutorise = !email.empty();
      AArticle.NumeroCoordonnees = coordonnees->Creer(contact);
    }

    const TypeGenreAuthentifiant genres[] = {GAut_Tarvik, GAut_ENT, GAut_Tessarin};
    uint32_t* numeros[] = {&AArticle.NumeroAuthentifiant, &AArticle.NumeroAuthentifiantENT,
                           &AArticle.NumeroAuthentifiantTessarin};
    for (size_t i = 0; i < 3; ++i) {
      try {
        *numeros[i] =
            NetTableTrv_ProfesseurCreerAuthentifiant(base, genres[i], AArticle.Nom, AArticle.Prenom, nullptr, false);
      } catch (...) {
        // The teacher is still read, without that credential.
        *numeros[i] = 0;
      }
    }

    auto* inspecteurs = dynamic_cast<TConvertisseurInspecteurPedagogique*>(
        ConvertisseursNetXiTrv::Convertisseur(this, cNetTableTrv_ProfesseurInspecteur));
    if (inspecteurs != nullptr)
      inspecteurs->ConvertirDepuisNom(NETTABLETRV_PROFESSEUR_COURTE(ANet.NomInspecteur), AArticle.NumeroInspecteur);
  } catch (...) {
    // What the teacher kept inside its own row is lost from the first
    // failure on; the teacher itself is still read.
  }
}

// ---- Grades product below 12

void TNetProfesseurVLMAvant11_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  NetTableTrv_ProfesseurInitialiserTable(this, TXiStatut::StaticClass());
}

void TNetProfesseurVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetProfesseurVLMAvant11_0_0& ANet,
                                                      TypeProfesseur& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TNetTableTrv_ProfesseurVLM valeurs;
  NetTableTrv_ProfesseurVLMCommun(ANet, valeurs);
  valeurs.Nom = NETTABLETRV_PROFESSEUR_COURTE(ANet.Nom);
  valeurs.Prenom = NETTABLETRV_PROFESSEUR_COURTE(ANet.Prenom);
  valeurs.MotDePasse = NetTableTrv_ProfesseurMotDePasseAV11(ANet.MotDePasse);
  valeurs.AvecDiscipline = true;
  valeurs.IdentDiscipline = ANet.IdentDiscipline;
  valeurs.AvantOnze = true;
  NetTableTrv_ProfesseurDepuisVLM(this, valeurs, AArticle, AErreur);
}

void TNetProfesseurTessarinVLMAvant11_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  NetTableTrv_ProfesseurInitialiserTable(this, TXiStatut::StaticClass());
}

void TNetProfesseurTessarinVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetProfesseurTessarinVLMAvant11_0_0& ANet,
                                                              TypeProfesseur& AArticle, IPtr<IResultat>& AErreur,
                                                              uint8_t) {
  AErreur.reset();
  TNetTableTrv_ProfesseurVLM valeurs;
  NetTableTrv_ProfesseurVLMCommun(ANet, valeurs);
  valeurs.Nom = NETTABLETRV_PROFESSEUR_COURTE(ANet.Nom);
  valeurs.Prenom = NETTABLETRV_PROFESSEUR_COURTE(ANet.Prenom);
  valeurs.MotDePasse = NetTableTrv_ProfesseurMotDePasseAV11(ANet.MotDePasse);
  valeurs.AvantOnze = true;
  NetTableTrv_ProfesseurDepuisVLM(this, valeurs, AArticle, AErreur);
}

void TNetProfesseurVLMAvant12_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  NetTableTrv_ProfesseurInitialiserTable(this, TXiStatut::StaticClass());
}

void TNetProfesseurVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetProfesseurVLMAvant12_0_0& ANet,
                                                      TypeProfesseur& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TNetTableTrv_ProfesseurVLM valeurs;
  NetTableTrv_ProfesseurVLMCommun(ANet, valeurs);
  valeurs.Nom = NETTABLETRV_PROFESSEUR_COURTE(ANet.Nom);
  valeurs.Prenom = NETTABLETRV_PROFESSEUR_COURTE(ANet.Prenom);
  valeurs.MotDePasse = LireNonAligne<TypeMotDePasseCrypte>(&ANet.MotDePasse);
  valeurs.AvecDiscipline = true;
  valeurs.IdentDiscipline = ANet.IdentDiscipline;
  NetTableTrv_ProfesseurDepuisVLM(this, valeurs, AArticle, AErreur);
}

// ---- Reserved teachers

TGestionnaireArticlesInitiauxProfesseur::TGestionnaireArticlesInitiauxProfesseur(TBaseXi* ABaseXi,
                                                                                 TypeProduitMorvaneKelsa AProduit)
    : TGestionnaireArticlesInitiauxTarvik(ABaseXi), FProduit(AProduit) {}

uint32_t TGestionnaireArticlesInitiauxProfesseur::TrouverOuCreerProfesseur(const Chaine& ANom, const Chaine& APrenom,
                                                                           int32_t ANombreDOccurences,
                                                                           bool ACopierMotDePasse, bool AServeur) {
  TXiProfesseur* professeurs = GetBaseXiTrv()->XiProfesseur();
  if (professeurs == nullptr) return 0;
  uint32_t numero = 0;
  try {
    TypeProfesseur cle;
    professeurs->InitialiserArticle(cle);
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    numero = professeurs->FIndexNomPrenom->NumeroPremierEgal(cle, 0);
    if (numero != 0 || AServeur) return numero;

    TypeProfesseur p;
    professeurs->InitialiserArticle(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NombreDOccurences = ANombreDOccurences;
    IPtr<IServiceProfesseur> service;
    ServiceTrv_Professeur::ServiceProfesseur(GetBaseXiTrv()->Services(), service);
    service->CreerAvecInfosCompletAvecAuthEtContraintesDef(
        p.Nom, p.Prenom, p.AbreviationNom, p.Infos, p.NombreDOccurences, p.NumeroCivilite, p.NumeroDiscipline,
        p.NumeroIndividu, p.NumeroStatut, p.QuotiteAnnuelle, p.QuotiteService, p.QuotiteServiceRendu,
        p.MaxHeuresServices, p.RemplacantPotentiel, p.NombreHeuresP1, p.DemiJourneesAbsence, p.DateNaissance,
        p.NumeroVilleNaissance, p.Diplome, p.NumeroEtablissementVS, p.Commentaire, p.NumeroInsee, p.DateEntreeEchelon,
        p.NoteInspection, p.NumeroInspecteur, p.NumeroMatierePref, p.NumeroAutorisation, p.NumeroCoordonnees,
        p.NomJeuneFille, p.NumeroGrade, p.EchelonGrade, p.NumeroModaliteAffectation, p.NumeroModaliteService,
        p.NumeroFonctionProf, p.NumeroNatureSupport, p.NumeroDisciplineRecrut, p.Support, p.DateGrade,
        p.DateAffectation, p.DateInspection, p.NumeroGeneration, p.NUMEN, p.ParametresInternet,
        p.ConsultationCDTAutorisee, p.CodeProfesseur, p.DateDerniereTentativeAuthentification,
        p.TentativeConnexionCompteAvecEchec, p.DestinataireInfosGenerales, p.DestinataireInfosParent, numero);
    TypeProfesseur cree;
    if (professeurs->TryLireArticle(numero, cree)) {
      cree.EstExtrait = p.EstExtrait;
      professeurs->ModifierArticle(numero, cree);
    }
    if (!ACopierMotDePasse) return numero;
    // The blank teacher's grade-book account takes the supervisor's
    // password, moved in its scrambled form only.
    TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
    TypeUtilisateur superviseur;
    if (utilisateurs != nullptr && utilisateurs->TryLireArticle(utilisateurs->GetNumeroSuperviseur(), superviseur))
      service->ModifierMotDePasseTessarin(numero, superviseur.MotDePasse.EnHexa(), false);
  } catch (...) {
    // A manager never raises: the row found or created so far is kept.
  }
  return numero;
}

void TGestionnaireArticlesInitiauxProfesseur::InitialiserArticlesSpeciaux(bool AServeur) {
  const uint32_t numero = TrouverOuCreerProfesseur(Chaine(), Chaine(), 1, true, AServeur);
  if (GetBaseXiTrv()->XiProfesseur() != nullptr) GetBaseXiTrv()->XiProfesseur()->SetNumeroProfesseurVide(numero);
  try {
    ArticleInitialTraite(AServeur, numero);
  } catch (...) {
    // A manager never raises.
  }
}

void TGestionnaireArticlesInitiauxProfesseur::InitialiserArticlesPredefinis(bool AServeur) {
  if (FProduit != PMK_QEL) return;
  const uint32_t numero =
      TrouverOuCreerProfesseur(LoadResString(rsStockageProfesseurNonDesigne), Chaine(), 300, false, AServeur);
  if (GetBaseXiTrv()->XiProfesseur() != nullptr) GetBaseXiTrv()->XiProfesseur()->SetNumeroProfesseurNonDesigne(numero);
  try {
    ArticleInitialTraite(AServeur, numero);
  } catch (...) {
    // A manager never raises.
  }
}

// ---- Instanciator

TNetXi* TInstanciateurProfesseur::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TypeProduitMorvaneKelsa produit = Produit(ANetBase);
  TNetXiClass classe;
  if (produit == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetProfesseurQELAvant1600>();
  else if (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = EstBaseTessarin(ANetBase) ? ClasseNetXi<TNetProfesseurTessarinVLMAvant11_0_0>()
                                       : ClasseNetXi<TNetProfesseurVLMAvant11_0_0>();
  else if (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}))
    classe = ClasseNetXi<TNetProfesseurVLMAvant12_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetProfesseurTRVAvant20_0_0>();
  // A bare 20 is not above 20 and falls to the current form.
  else if (Type_ProduitMorvaneKelsa::VersionSuperieure(VersionDonnees(ANetBase),
                                                       Type_ProduitMorvaneKelsa::CreerVersion({20})) &&
           VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetProfesseurAvant21>();
  else
    classe = ClasseNetXi<TNetProfesseur>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiProfesseur::StaticClass(), u"PROFESSEUR", u".PRO",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (netXi != nullptr && ConvertisseursNetXiTrv::Dictionnaire(netXi) != nullptr) {
    TBaseXiTrv* base = BaseXiTrv(ANetBase);
    if (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {12})) {
      ConvertisseursNetXiTrv::AjouterTranslateur(netXi, cNetTableTrv_ProfesseurSeparation,
                                                 new TConvertisseurRessourceHistorique());
      ConvertisseursNetXiTrv::AjouterTranslateur(
          netXi, u"MatierePasEncoreLueVlmAvant12",
          new TConvertisseurMatierePasEncoreLueVlmAvant12(base, EstBaseTessarin(ANetBase)));
    }
    if (ConvertisseursNetXiTrv::Convertisseur(netXi, cNetTableTrv_ProfesseurInspecteur) == nullptr)
      ConvertisseursNetXiTrv::AjouterTranslateur(netXi, cNetTableTrv_ProfesseurInspecteur,
                                                 new TConvertisseurInspecteurPedagogique(base));
  }
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiProfesseur::StaticClass(),
                         new TGestionnaireArticlesInitiauxProfesseur(ANetBase->GetBaseXi(), produit));
  return netXi;
}

#undef NETTABLETRV_PROFESSEUR_COURTE
