#include "web/RequeteHttpAuthentification.h"

#include <algorithm>

#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "domain/ServiceTrv_Eleve.h"
#include "domain/ServiceTrv_MaitreDeStage.h"
#include "domain/ServiceTrv_Professeur.h"
#include "domain/ServiceTrv_Responsable.h"
#include "domain/VlmMaitreDeStage.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "domain/VlmRelationInspecteurDiscipline.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/LoginCrypte.h"
#include "http/HttpChaine.h"
#include "platform/Conversions.h"
#include "queries/RequetesVisuVlm_Competence.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_Competence.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Groupe.h"
#include "shell/CustomJournal.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "web/CryptageInternet.h"
#include "web/ListesConnexion.h"
#include "web/RequeteHttpIdentification.h"
#include "web/VlmHttpEnt.h"
#include "web/VlmRequeteHttpSaisie.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpAuthentification, TConteneurHttp, nullptr)

// Outside the anonymous namespace: the request's context, a member type of
// the class, holds one.
enum TypeGenreConnexionEspace : uint8_t { ConnexionEspace_Normale, ConnexionEspace_Allegee };

namespace {

// Genres of the "Ressource" nodes (resource kinds of the exchange).
constexpr int32_t kGenreEnseignant = 3;
constexpr int32_t kGenreEleve = 4;
constexpr int32_t kGenreResponsable = 5;
constexpr int32_t kGenrePersonnel = 34;
constexpr int32_t kGenreClasse = 1;
constexpr int32_t kGenreGroupe = 2;
constexpr int32_t kSansGenre = -1;
// Every grading-period choice, every month.
constexpr uint32_t kToutesLesPeriodes = 255;
constexpr Char kSiteEditeur[] = u"https://www.morvane-kelsa.fr";

// The rows of a list or a set, for a range loop.
std::vector<uint32_t> Elements(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> elements;
  for (int32_t i = 0; i < AListe.Count(); ++i) elements.push_back(AListe.ElementDirect(i));
  return elements;
}
std::vector<uint32_t> Elements(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> elements;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) elements.push_back(AEnsemble.Element(i));
  return elements;
}
std::vector<uint32_t> Lignes(const TXi& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return std::vector<uint32_t>(numeros.begin(), numeros.end());
}

bool EstEspaceMobile(TypeGenreEspace AGenreEspace) {
  return AGenreEspace == Mobile_Eleve || AGenreEspace == Mobile_Parent || AGenreEspace == Mobile_Professeur;
}

}  // namespace

struct TRequeteHttpAuthentification::TContexte {
  IXMLNode Noeud;
  IXMLNode NoeudParametres;
  TypeGenresOngletInternet& Onglets;
  bool AuthentificationCAS;
  uint32_t NumeroConnexionENT;
  uint32_t Utilisateur;
  Chaine CleAES;
  Chaine Challenge;
  TypeGenreEspace GenreEspace;
  TypeGenreConnexionEspace Connexion = ConnexionEspace_Normale;
  // The password or the token's secret, lower-cased: the key of the
  // session key.
  Chaine Cle;
  bool SSO() const { return AuthentificationCAS || NumeroConnexionENT != 0; }
};

TRequeteHttpAuthentification::TRequeteHttpAuthentification(TBaseXiVlm* ABaseXiVlm, TRequeteHttpSaisie* ASaisie,
                                                           const IListesConnexion* AListes, TXmlDonnee* AXmlDonnee)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee), FSaisiePropre(ASaisie), FSaisie(ASaisie), FListes(AListes) {}

TRequeteHttpAuthentification::~TRequeteHttpAuthentification() = default;

Chaine TRequeteHttpAuthentification::LienTelechargementClient() {
  return Chaine(kSiteEditeur) + u"/Telecharger-ViramelClient-" + UIntToStr(21) + u"-" + UIntToStr(0) + u"-00-15.php";
}

IXMLNode TRequeteHttpAuthentification::NoeudListesProfesseur(const IXMLNode& ANoeud) {
  const TXmlUtilitaireProduit utilitaire;
  IXMLNode externe;
  IXMLNode interne;
  if (!utilitaire.GetNoeud(externe, ANoeud, u"Ressource") || !utilitaire.GetNoeud(interne, externe, u"Ressource"))
    return IXMLNode();
  return interne;
}

void TRequeteHttpAuthentification::PreparerProgrammes() {
  if (FProgrammes) return;
  FProgrammes = std::make_unique<TDictionnaireProgrammes>();
  TListeProxiesServicesInvocables* services = FBaseXiVlm->Services();
  const TSourceProgrammes source =
      FSourceProgrammes ? FSourceProgrammes : [services](uint32_t ANumeroNiveau) {
        IPtr<IServiceDossierProgression> service;
        ServiceTrv_DossierProgression::ServiceDossierProgression(services, service);
        return service->ListeMatieres(ANumeroNiveau);
      };
  for (const uint32_t niveau : Lignes(*FBaseXiVlm->XiNiveau())) {
    try {
      (*FProgrammes)[niveau] = source(niveau);
    } catch (const std::exception&) {
      // A level whose programmes cannot be read offers none.
    }
  }
}

void TRequeteHttpAuthentification::InactiverOnglet(TContexte& AContexte, TypeGenreOngletInternet AOnglet) {
  const TXmlUtilitaireProduit utilitaire;
  utilitaire.CreerNoeud(AContexte.Noeud, u"OngletInactif", AOnglet, u"");
  AContexte.Onglets.Exclure(AOnglet);
}

void TRequeteHttpAuthentification::InactiverOngletsCommuns(TContexte& AContexte) {
  if (AContexte.SSO()) {
    InactiverOnglet(AContexte, Onglet_Compte);
    InactiverOnglet(AContexte, Onglet_CompteEleve);
  }
  InactiverOnglet(AContexte, Onglet_General_Options_Generales);
  InactiverOnglet(AContexte, Onglet_Envoi_Email_Etablissement);
}

void TRequeteHttpAuthentification::AjouterCle(TContexte& AContexte) {
  const TXmlUtilitaireProduit utilitaire;
  utilitaire.CreerString(AContexte.Noeud, u"Cle",
                         CrypterSelonGenreCryptage(AContexte.CleAES, AContexte.Cle, false, GenreCryptage_AES));
}

bool TRequeteHttpAuthentification::ProuverChallenge(TContexte& AContexte) {
  const TXmlUtilitaireProduit utilitaire;
  Chaine recu;
  utilitaire.GetString(recu, AContexte.NoeudParametres, u"Challenge");
  const TypeGenreEspace espace = AContexte.GenreEspace;
  if (espace == Espace_Professeur || espace == Mobile_Professeur || espace == Espace_Entreprise ||
      espace == Espace_Academie || espace == Espace_Etablissement)
  {
    // Absent or out of range reads as the normal connection.
    uint32_t genre = 0;
    utilitaire.GetGenre(genre, AContexte.NoeudParametres, u"Connexion");
    AContexte.Connexion = genre == ConnexionEspace_Allegee ? ConnexionEspace_Allegee : ConnexionEspace_Normale;
  }
  // Only a whole frame under the key proves the challenge: a clear or short
  // text would pass the form-1 decoder unchanged, and a user who deciphered
  // his own challenge could send it for another login.
  const auto challengeProuve = [&] {
    const Chaine clair = DecrypterTrameAESComplete(recu, AContexte.Cle);
    return !clair.empty() && clair == AContexte.Challenge;
  };
  bool prouve = false;
  if (AContexte.NumeroConnexionENT == 0) {
    if (AContexte.Utilisateur != 0) {
      AContexte.Cle = TRequeteHttpIdentification::Cle(
          TRequeteHttpIdentification::MotDePasseUtilisateur(*FBaseXiVlm, espace, AContexte.Utilisateur));
      prouve = challengeProuve();
    }
  } else {
    const uint32_t jeton = AContexte.NumeroConnexionENT;
    if (VlmHttpEnt::JetonValide(jeton) && TRequeteHttpIdentification::EstJetonDeLEspace(jeton, espace) &&
        VlmHttpEnt::UtilisateurDuJeton(jeton) == AContexte.Utilisateur) {
      AContexte.Cle = TRequeteHttpIdentification::Cle(VlmHttpEnt::TexteDuJeton(jeton));
      prouve = challengeProuve();
      if (prouve) {
        if (!EstEspaceMobile(espace)) AjouterMarquageXiti(AContexte);
        // A token opens one session only.
        VlmHttpEnt::SupprimerJeton(jeton);
      }
    }
  }
  if (!prouve) utilitaire.CreerNoeud(AContexte.Noeud, u"Acces", 1, u"");
  return prouve;
}

void TRequeteHttpAuthentification::AjouterMarquageXiti(TContexte& AContexte) {
  const TypeMarquageXiti marquage = VlmHttpEnt::MarquageDuJeton(AContexte.NumeroConnexionENT);
  if (!VlmHttpEnt::MarquageComplet(marquage)) return;
  const TXmlUtilitaireProduit utilitaire;
  const IXMLNode noeud = utilitaire.CreerNoeud(AContexte.Noeud, u"ParametresMarquageXiti", kSansGenre, u"");
  utilitaire.CreerCardinal(noeud, u"ID_COLLECTIVITE", static_cast<uint32_t>(marquage.ID_COLLECTIVITE));
  utilitaire.CreerCardinal(noeud, u"ID_PROJET", static_cast<uint32_t>(marquage.ID_PROJET));
  utilitaire.CreerCardinal(noeud, u"ID_ETAB", static_cast<uint32_t>(marquage.ID_ETAB));
  utilitaire.CreerCardinal(noeud, u"ID_PLATEFORME", static_cast<uint32_t>(marquage.ID_PLATEFORME));
  utilitaire.CreerCardinal(noeud, u"ID_PROFIL", static_cast<uint32_t>(marquage.ID_PROFIL));
  utilitaire.CreerString(noeud, u"ID_PERSO", marquage.ID_PERSO);
}

void TRequeteHttpAuthentification::TraiterDoubleAuth(TContexte& AContexte) {
  const TXmlUtilitaireProduit utilitaire;
  Chaine nonce;
  if (!utilitaire.GetString(nonce, AContexte.NoeudParametres, u"DoubleAuth") || nonce.empty()) return;
  const IPtr<IIdentitesCASEnAttente> enAttente = GetExtensionTypee<IIdentitesCASEnAttente>();
  Chaine loginCAS;
  // Only an identity the server itself holds pending is bound.
  if (!enAttente || !enAttente->PrendreIdentite(nonce, loginCAS)) return;
  TypeLoginCrypte login{};
  login.SetLogin(loginCAS);
  const uint32_t n = AContexte.Utilisateur;
  switch (AContexte.GenreEspace) {
    case Espace_Professeur:
      ServiceTrv_Professeur::ModifierLoginCAS(n, login);
      break;
    case Espace_Parent:
      ServiceTrv_Responsable::ModifierLoginCAS(n, login);
      break;
    case Espace_Eleve:
      ServiceTrv_Eleve::ModifierLoginCAS(n, login);
      break;
    case Espace_Entreprise:
      ServiceTrv_MaitreDeStage::ModifierLoginCAS(n, login);
      break;
    case Espace_Academie:
      AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceTrv_InspecteurPedagogique::ServiceInspecteurPedagogique,
                            u"ServiceTrv_InspecteurPedagogique.ModifierLoginCAS",
                            [&](IServiceInspecteurPedagogique& S) { S.ModifierLoginCAS(n, login.EnHexa()); });
      break;
    case Espace_Etablissement:
      AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceTrv_Personnel::ServicePersonnel,
                            u"ServiceTrv_Personnel.ModifierLoginCAS",
                            [&](IServicePersonnel& S) { S.ModifierLoginCAS(n, login.EnHexa()); });
      break;
    default:
      break;
  }
  // Every binding of a CAS login is journaled, as the CAS client journals
  // those it makes.
  TCustomJournal::EcrireDansJournal(u"ClientCas", u"[DoubleAuthentification] identifiant CAS \"" + login.GetLogin() +
                                                      u"\" lié à l'utilisateur n° " + UIntToStr(n) + u" de l'espace " +
                                                      IntToStr(AContexte.GenreEspace));
}

void TRequeteHttpAuthentification::AjouterEnvoiEmail(TContexte& AContexte) {
  const TXmlUtilitaireProduit utilitaire;
  const IXMLNode noeud = utilitaire.CreerNoeud(AContexte.Noeud, u"EnvoiEmailEtablissement", kSansGenre, u"");
  TRequetesAutorisation& autorisations = *FBaseXiVlm->RequetesAutorisation();
  TXiPublicationSurInternet& publication = *FBaseXiVlm->XiPublicationSurInternet();
  bool autorise = false;
  switch (AContexte.GenreEspace) {
    case Espace_Professeur:
      autorise = autorisations.ProfesseurAutoriserEnvoiMailEtablissement(AContexte.Utilisateur);
      break;
    case Espace_Etablissement:
      autorise = autorisations.PersonnelEnvoiMailEtablissement(AContexte.Utilisateur,
                                                              TRequetesAutorisation::TypeApplicationCourante());
      break;
    default:
      autorise = publication.EstOngletPublie(AContexte.GenreEspace, Onglet_Envoi_Email_Etablissement);
      break;
  }
  if (!autorise) return;
  const Chaine webmaster = publication.GetEmailWebmaster();
  const Chaine secretariat = publication.GetEmailSecretariat();
  if (!webmaster.empty() || !secretariat.empty()) utilitaire.CreerBoolean(noeud, u"AvecEnvoiEmailEtablissement", true);
  utilitaire.CreerString(noeud, u"Webmaster", webmaster);
  utilitaire.CreerString(noeud, u"Secretariat", secretariat);
}

void TRequeteHttpAuthentification::AjouterLiveEduUtilisateurActif(TContexte& AContexte) {
  int32_t genre = 0;
  switch (AContexte.GenreEspace) {
    case Espace_Professeur:
    case Mobile_Professeur:
      genre = kGenreEnseignant;
      break;
    case Espace_Eleve:
    case Mobile_Eleve:
      genre = kGenreEleve;
      break;
    case Espace_Parent:
    case Mobile_Parent:
      genre = kGenreResponsable;
      break;
    case Espace_Etablissement:
      genre = kGenrePersonnel;
      break;
    default:
      return;
  }
  const uint32_t compte = FListes->GetNumeroLiveEdu(static_cast<TypeHttpRessource>(genre), AContexte.Utilisateur);
  const TypeEtatLiveEdu etat = compte ? FBaseXiVlm->XiLiveEdu()->GetEtat(compte) : ELE_DemandeCreation;
  const TXmlUtilitaireProduit utilitaire;
  utilitaire.CreerBoolean(AContexte.Noeud, u"LiveEduUtilisateurActif",
                          compte != 0 && (etat == ELE_Normal || etat == ELE_DemandeModification ||
                                          etat == ELE_EchecModification));
}

void TRequeteHttpAuthentification::AjouterTelechargementClient(TContexte& AContexte, bool AAutorise) {
  const TXmlUtilitaireProduit utilitaire;
  const IXMLNode noeud = utilitaire.CreerNoeud(AContexte.Noeud, u"TelechargementJVClient", kSansGenre, u"");
  if (!AAutorise) return;
  TXiPublicationSurInternet& publication = *FBaseXiVlm->XiPublicationSurInternet();
  utilitaire.CreerBoolean(noeud, u"AvecTelechargementJVClient", true);
  utilitaire.CreerString(noeud, u"Lien", LienTelechargementClient());
  utilitaire.CreerString(noeud, u"AdresseServeur", publication.GetAdresseServeur());
  utilitaire.CreerString(noeud, u"PortTCP", publication.GetPortTCP());
}

void TRequeteHttpAuthentification::AjouterNoeudsFinaux(TContexte& AContexte, int32_t AGenreRessource) {
  TXmlUtilitaireXiVlm* table = nullptr;
  switch (AContexte.GenreEspace) {
    case Espace_Professeur:
    case Mobile_Professeur:
      table = FXmlDonnee->FProfesseur;
      break;
    case Espace_Parent:
    case Mobile_Parent:
      table = FXmlDonnee->FResponsable;
      break;
    case Espace_Eleve:
    case Mobile_Eleve:
      table = FXmlDonnee->FEleve;
      break;
    case Espace_Entreprise:
      table = FXmlDonnee->FMaitreDeStage;
      break;
    case Espace_Academie:
      table = FXmlDonnee->FInspecteurPedagogique;
      break;
    case Espace_Etablissement:
      table = FXmlDonnee->FPersonnel;
      break;
    default:
      return;
  }
  table->CreerNoeud(AContexte.NoeudParametres, u"Ressource", AContexte.Utilisateur, AGenreRessource, u"", false,
                    true);
  const TXmlUtilitaireProduit utilitaire;
  utilitaire.CreerDateTime(AContexte.NoeudParametres, u"DerniereConnexion", Now(), true);
}

void TRequeteHttpAuthentification::AjouterOngletMobile(TContexte& AContexte, const IXMLNode& AMobile,
                                                       TypeGenreEspace AEspaceBureau) {
  const TXmlUtilitaireProduit utilitaire;
  TXiPublicationSurInternet& publication = *FBaseXiVlm->XiPublicationSurInternet();
  for (const TypeGenreOngletInternet onglet :
       {Onglet_EmploiDuTemps, Onglet_CahierDeTexte, Onglet_Releve, Onglet_Menus}) {
    if (!publication.EstOngletPublie(AEspaceBureau, onglet)) {
      AContexte.Onglets.Exclure(onglet);
      continue;
    }
    AContexte.Onglets.Inclure(onglet);
    if (onglet == Onglet_CahierDeTexte) {
      // The lesson book of the mobile spaces is its two views.
      for (const TypeGenreOngletInternet vue : {Onglet_CahierDeTextes_Contenu, Onglet_CahierDeTextes_TravailAFaire}) {
        AContexte.Onglets.Inclure(vue);
        utilitaire.CreerNoeud(AMobile, u"Onglet", vue, u"");
      }
    } else {
      utilitaire.CreerNoeud(AMobile, u"Onglet", onglet, u"");
    }
  }
}

bool TRequeteHttpAuthentification::ClasseAvecBrevetPublie(uint32_t ANumeroEleve) {
  const uint32_t classe = FBaseXiVlm->RequetesEleve()->DerniereClasseDEleveSurAnnee(ANumeroEleve);
  TypeClasse article{};
  if (classe == 0 || !FBaseXiVlm->XiClasse()->TryLireArticle(classe, article)) return false;
  return FBaseXiVlm->XiClasse()->EstClasseDeTroisieme(classe) && article.PublierBrevet;
}

void TRequeteHttpAuthentification::AjouterElevesDeResponsable(const IXMLNode& ANoeud,
                                                              const std::vector<uint32_t>& AEleves,
                                                              TypeGenreEspace AEspace, bool& AAvecPilier,
                                                              bool& AAvecBrevet) {
  for (const uint32_t eleve : AEleves) {
    const IXMLNode noeud = FXmlDonnee->FEleve->CreerNoeud(ANoeud, u"Ressource", eleve, kGenreEleve, u"", false, true);
    FListes->AjouterClasseEtGroupes(eleve, noeud);
    FListes->AjouterOngletsDEleve(eleve, noeud, AEspace);
    AAvecPilier = FListes->AjouterPiliers(eleve, noeud, Onglet_Competences_Releve) || AAvecPilier;
    AAvecBrevet = ClasseAvecBrevetPublie(eleve) || AAvecBrevet;
  }
}

void TRequeteHttpAuthentification::AjouterListeProgrammesNiveaux(TContexte& AContexte) {
  if (!AContexte.Onglets.Contient(Onglet_CahierDeTexte_Progression)) return;
  const TXmlUtilitaireProduit utilitaire;
  const IXMLNode liste = utilitaire.CreerNoeud(AContexte.Noeud, u"ListeProgrammesNiveaux", kSansGenre, u"");
  for (const uint32_t niveau : Lignes(*FBaseXiVlm->XiNiveau())) {
    const auto programmes = FProgrammes->find(niveau);
    if (programmes == FProgrammes->end() || programmes->second.empty()) continue;
    const IXMLNode noeud = FXmlDonnee->FNiveau->CreerNoeud(liste, u"N", niveau, kSansGenre, u"", false, true);
    for (const TStringMatiereProgramme& programme : programmes->second) {
      const IXMLNode matiere = utilitaire.CreerNoeud(noeud, u"M", kSansGenre, programme.Libelle);
      utilitaire.CreerString(matiere, u"T", programme.TitreProgramme);
    }
  }
}

void TRequeteHttpAuthentification::AjouterAutorisationsProfesseur(TContexte& AContexte, const IXMLNode& ANoeud) {
  const TXmlUtilitaireProduit utilitaire;
  TRequetesAutorisation& a = *FBaseXiVlm->RequetesAutorisation();
  const uint32_t p = AContexte.Utilisateur;
  const IXMLNode noeud = utilitaire.CreerNoeud(ANoeud, u"Autorisations", kSansGenre, u"");
  utilitaire.CreerBoolean(noeud, u"AssistantSaisieAppreciations", a.ProfesseurAccesAssistantSaisie(p));
  utilitaire.CreerBoolean(noeud, u"AvecSaisieAbsenceOuverte", a.ProfesseurSaisieAbsenceOuverte(p));
  utilitaire.CreerBoolean(noeud, u"AvecSaisieHorsCours", a.ProfesseurSaisirAbsenceHorsDeSesCours(p));
  utilitaire.CreerBoolean(noeud, u"AvecSaisieSurGrille", !a.ProfesseurSaisieAbsenceSimplifiee(p));
  utilitaire.CreerBoolean(noeud, u"AvecSaisieExclusion", a.ProfesseurSaisieExclusion(p));
  utilitaire.CreerBoolean(noeud, u"AvecSaisiePunition", a.ProfesseurSaisieAutrePunition(p));
  utilitaire.CreerBoolean(noeud, u"AvecSaisieItems", a.ProfesseurValiderItems(p));
  utilitaire.CreerBoolean(noeud, u"AvecValidationCompetences", a.ProfesseurValiderCompetences(p));
}

bool TRequeteHttpAuthentification::Authentifier(const IXMLNode& ANoeud, const IXMLNode& ANoeudParametres,
                                                TypeGenresOngletInternet& AOnglets, bool AAuthentificationCAS,
                                                uint32_t ANumeroConnexionENT, uint32_t ANumeroUtilisateur,
                                                const Chaine& ACleAES, const Chaine& AChallenge,
                                                TypeGenreEspace AGenreEspace) {
  PreparerProgrammes();
  AOnglets = FBaseXiVlm->XiPublicationSurInternet()->GetOngletsPublies(AGenreEspace, 0);
  TContexte contexte{ANoeud,   ANoeudParametres, AOnglets,   AAuthentificationCAS,    ANumeroConnexionENT,
                     ANumeroUtilisateur, ACleAES, AChallenge, AGenreEspace, ConnexionEspace_Normale, Chaine()};
  switch (AGenreEspace) {
    case Espace_Professeur:
    case Mobile_Professeur:
      return ProuverChallenge(contexte) && AuthentifierProfesseur(contexte);
    case Espace_Parent:
    case Mobile_Parent:
      return ProuverChallenge(contexte) && AuthentifierResponsable(contexte);
    case Espace_Eleve:
    case Mobile_Eleve:
      return ProuverChallenge(contexte) && AuthentifierEleve(contexte);
    case Espace_Entreprise:
      return ProuverChallenge(contexte) && AuthentifierMaitreDeStage(contexte);
    case Espace_Academie:
      return ProuverChallenge(contexte) && AuthentifierInspecteur(contexte);
    case Espace_Etablissement:
      return ProuverChallenge(contexte) && AuthentifierPersonnel(contexte);
    default:
      return false;
  }
}

bool TRequeteHttpAuthentification::AuthentifierProfesseur(TContexte& AContexte) {
  const TXmlUtilitaireProduit utilitaire;
  TRequetesAutorisation& autorisations = *FBaseXiVlm->RequetesAutorisation();
  const uint32_t professeur = AContexte.Utilisateur;
  if (!autorisations.ProfesseurSaisieNotes(professeur)) {
    utilitaire.CreerNoeud(AContexte.Noeud, u"Acces", 2, u"");
    return false;
  }
  TraiterDoubleAuth(AContexte);
  const Chaine nom = TProfesseur::StrProfesseur(professeur, false, true);
  const IXMLNode externe =
      FXmlDonnee->FProfesseur->CreerNoeud(AContexte.Noeud, u"Ressource", professeur, kGenreEnseignant, nom, false, true);
  const IXMLNode interne =
      FXmlDonnee->FProfesseur->CreerNoeud(externe, u"Ressource", professeur, kGenreEnseignant, nom, false, true);
  AjouterAutorisationsProfesseur(AContexte, interne);
  FListes->AjouterListePeriodes(interne, kToutesLesPeriodes, true);
  TypeGenresOngletInternet ongletsListes;
  FListes->AjouterListesDuProfesseur(professeur, interne, ongletsListes, Espace_Professeur);
  AContexte.Onglets = AContexte.Onglets * ongletsListes;
  AjouterCle(AContexte);
  const Chaine parametresInternet = TProfesseur::StrParametresInternet(professeur);
  if (!parametresInternet.empty())
    utilitaire.CreerDateTime(AContexte.Noeud, u"DerniereConnexion",
                             _THttpChaine::StringToTDateTime(parametresInternet.substr(0, 19), true), true);
  if (AContexte.GenreEspace == Mobile_Professeur) {
    const IXMLNode mobile = utilitaire.CreerNoeud(AContexte.Noeud, u"Mobile", kSansGenre, u"");
    for (const TypeGenreOngletInternet onglet : {Onglet_EmploiDuTemps, Onglet_Menus, Onglet_Saisie_Absences}) {
      if (autorisations.ProfesseurAutoriseOnglet(professeur, onglet)) {
        AContexte.Onglets.Inclure(onglet);
        utilitaire.CreerNoeud(mobile, u"Onglet", onglet, u"");
      } else {
        AContexte.Onglets.Exclure(onglet);
      }
    }
  } else {
    const bool gestionB2I = FBaseXiVlm->ParametresConfiguration()->GetGestionB2I();
    for (const uint32_t valeur :
         Elements(FBaseXiVlm->XiPublicationSurInternet()->GetOngletsDEspace(Espace_Professeur, true, true))) {
      const auto onglet = static_cast<TypeGenreOngletInternet>(valeur);
      if (TTypeGenresOngletInternet::EstUnOngletGeneral(onglet)) continue;
      if (!AContexte.Onglets.Contient(onglet) || !autorisations.ProfesseurAutoriseOnglet(professeur, onglet) ||
          ((onglet == Onglet_B2I_ParEleve || onglet == Onglet_B2I_ParPilier) && !gestionB2I) ||
          (AContexte.Connexion == ConnexionEspace_Allegee && onglet != Onglet_Saisie_CahierDeTextes &&
           onglet != Onglet_Saisie_Absences) ||
          (AContexte.SSO() && onglet == Onglet_Compte))
        InactiverOnglet(AContexte, onglet);
    }
  }
  AjouterTelechargementClient(AContexte, autorisations.ProfesseurAutoriserTelechargementClient(professeur));
  AjouterEnvoiEmail(AContexte);
  AjouterListeProgrammesNiveaux(AContexte);
  if (AContexte.Connexion == ConnexionEspace_Allegee && !AContexte.Onglets.Contient(Onglet_Saisie_CahierDeTextes) &&
      !AContexte.Onglets.Contient(Onglet_Saisie_Absences)) {
    utilitaire.CreerNoeud(AContexte.Noeud, u"Acces", 4, u"");
    return false;
  }
  if (AContexte.Onglets.EstVide()) {
    utilitaire.CreerNoeud(AContexte.Noeud, u"Acces", 6, u"");
    return false;
  }
  AjouterNoeudsFinaux(AContexte, kSansGenre);
  AjouterLiveEduUtilisateurActif(AContexte);
  return true;
}

bool TRequeteHttpAuthentification::AuthentifierResponsable(TContexte& AContexte) {
  const TXmlUtilitaireProduit utilitaire;
  TraiterDoubleAuth(AContexte);
  const TypeListeCardinal liste =
      TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(AContexte.Utilisateur);
  std::vector<uint32_t> eleves;
  eleves = Elements(liste);
  if (eleves.empty()) {
    utilitaire.CreerNoeud(AContexte.Noeud, u"Acces", 5, u"");
    return false;
  }
  const IXMLNode ressource = FXmlDonnee->FResponsable->CreerNoeud(AContexte.Noeud, u"Ressource", AContexte.Utilisateur,
                                                                  kSansGenre, u"", false, true);
  AjouterCle(AContexte);
  if (AContexte.GenreEspace == Mobile_Parent)
    AjouterOngletMobile(AContexte, utilitaire.CreerNoeud(AContexte.Noeud, u"Mobile", kSansGenre, u""), Espace_Parent);
  bool avecPilier = false;
  bool avecBrevet = false;
  AjouterElevesDeResponsable(ressource, eleves, Espace_Parent, avecPilier, avecBrevet);
  if (!avecPilier) InactiverOnglet(AContexte, Onglet_Competences_Releve);
  if (!avecBrevet) InactiverOnglet(AContexte, Onglet_FicheBrevet);
  InactiverOngletsCommuns(AContexte);
  AjouterEnvoiEmail(AContexte);
  AjouterNoeudsFinaux(AContexte, kGenreResponsable);
  AjouterLiveEduUtilisateurActif(AContexte);
  return true;
}

bool TRequeteHttpAuthentification::AuthentifierEleve(TContexte& AContexte) {
  const TXmlUtilitaireProduit utilitaire;
  const uint32_t eleve = AContexte.Utilisateur;
  TraiterDoubleAuth(AContexte);
  if (AContexte.GenreEspace == Mobile_Eleve)
    AjouterOngletMobile(AContexte, utilitaire.CreerNoeud(AContexte.Noeud, u"Mobile", kSansGenre, u""), Espace_Eleve);
  const IXMLNode externe =
      FXmlDonnee->FEleve->CreerNoeud(AContexte.Noeud, u"Ressource", eleve, kGenreEleve, u"", false, true);
  AjouterCle(AContexte);
  const IXMLNode interne = FXmlDonnee->FEleve->CreerNoeud(externe, u"Ressource", eleve, kGenreEleve, u"", false, true);
  FListes->AjouterClasseEtGroupes(eleve, interne);
  const bool avecPilier = FListes->AjouterPiliers(eleve, interne, Onglet_Competences_Releve);
  FListes->AjouterOngletsDEleve(eleve, interne, Espace_Eleve);
  if (!avecPilier) InactiverOnglet(AContexte, Onglet_Competences_Releve);
  if (!ClasseAvecBrevetPublie(eleve)) InactiverOnglet(AContexte, Onglet_FicheBrevet);
  InactiverOngletsCommuns(AContexte);
  AjouterEnvoiEmail(AContexte);
  AjouterNoeudsFinaux(AContexte, kSansGenre);
  AjouterLiveEduUtilisateurActif(AContexte);
  return true;
}

bool TRequeteHttpAuthentification::AuthentifierMaitreDeStage(TContexte& AContexte) {
  const TXmlUtilitaireProduit utilitaire;
  const uint32_t maitre = AContexte.Utilisateur;
  const TypeListeCardinal stagiaires = TRelationStageMaitreDeStage::GetListeELeveDeMaitreDeStage(maitre);
  if (stagiaires.Count() == 0) {
    utilitaire.CreerNoeud(AContexte.Noeud, u"Acces", 5, u"");
    return false;
  }
  AjouterCle(AContexte);
  TraiterDoubleAuth(AContexte);
  const IXMLNode ressource = FXmlDonnee->FMaitreDeStage->CreerNoeud(
      AContexte.Noeud, u"Ressource", maitre, kSansGenre,
      TChaineMaitreDeStage::StrNomEtPrenoms(maitre, MNP_Nom_PremierPrenomFormatte, false), false, true);
  TypeMaitreDeStage article{};
  TypeEntreprise entreprise{};
  Chaine raisonSociale;
  if (FBaseXiVlm->XiMaitreDeStage()->TryLireArticle(maitre, article) &&
      FBaseXiVlm->XiEntreprise()->TryLireArticle(article.NumeroEntreprise, entreprise))
    raisonSociale = entreprise.RaisonSociale;
  utilitaire.CreerString(AContexte.Noeud, u"Information", raisonSociale);
  for (const uint32_t eleve : Elements(stagiaires)) {
    const IXMLNode noeud =
        FXmlDonnee->FEleve->CreerNoeud(ressource, u"Ressource", eleve, kGenreEleve, u"", false, true);
    FListes->AjouterClasseEtGroupes(eleve, noeud);
    FListes->AjouterOngletsDEleve(eleve, noeud, Espace_Entreprise);
  }
  InactiverOngletsCommuns(AContexte);
  AjouterEnvoiEmail(AContexte);
  AjouterNoeudsFinaux(AContexte, 0);
  return true;
}

bool TRequeteHttpAuthentification::AjouterProfesseursInspectes(TContexte& AContexte, const IXMLNode& ANoeud) {
  const TypeListeCardinal disciplines = TRelationInspecteurDiscipline::GetListeDisciplineDInspecteur(AContexte.Utilisateur);
  bool avecProfesseur = false;
  const bool uneSeule = disciplines.Count() == 1;
  for (const uint32_t discipline : Elements(disciplines)) {
    const IXMLNode conteneur =
        uneSeule ? ANoeud
                 : FXmlDonnee->FDiscipline->CreerNoeud(ANoeud, u"GroupeRessources", discipline, kSansGenre, u"",
                                                       false, true);
    for (const uint32_t professeur : Elements(TProfesseur::GetListeProfesseurDeDiscipline(discipline))) {
      const IXMLNode noeud = FXmlDonnee->FProfesseur->CreerNoeud(conteneur, u"Ressource", professeur,
                                                                 kGenreEnseignant, u"", false, true);
      TypeGenresOngletInternet ignores;
      FListes->AjouterListesDuProfesseur(professeur, noeud, ignores, Espace_Academie);
      avecProfesseur = true;
    }
  }
  return avecProfesseur;
}

bool TRequeteHttpAuthentification::AuthentifierInspecteur(TContexte& AContexte) {
  const TXmlUtilitaireProduit utilitaire;
  AjouterCle(AContexte);
  TraiterDoubleAuth(AContexte);
  const IXMLNode ressource = FXmlDonnee->FInspecteurPedagogique->CreerNoeud(
      AContexte.Noeud, u"Ressource", AContexte.Utilisateur, kSansGenre, u"", false, true);
  const bool avecProfesseur = AjouterProfesseursInspectes(AContexte, ressource);
  if (!avecProfesseur) {
    utilitaire.CreerNoeud(AContexte.Noeud, u"Acces", 3, u"");
    // Without teachers the inspector gets neither the key nor his lists.
    utilitaire.DetruireNoeud(AContexte.Noeud, u"Cle");
    utilitaire.DetruireNoeud(AContexte.Noeud, u"Ressource");
  }
  InactiverOngletsCommuns(AContexte);
  AjouterEnvoiEmail(AContexte);
  AjouterNoeudsFinaux(AContexte, kSansGenre);
  return avecProfesseur;
}

bool TRequeteHttpAuthentification::AjouterClassesPersonnel(TContexte& AContexte, const IXMLNode& ANoeud,
                                                           bool ALieesSeulement, bool AAvecEstResponsable) {
  const TXmlUtilitaireProduit utilitaire;
  TXiRelationPersonnelRessource& liens = *FBaseXiVlm->XiRelationPersonnelRessource();
  TRequetesGroupe& groupes = *FBaseXiVlm->RequetesGroupe();
  const uint32_t personnel = AContexte.Utilisateur;
  const uint32_t classeVide = FBaseXiVlm->XiClasse()->GetNumeroClasseVide();
  bool ecrit = false;
  for (const uint32_t classe : Lignes(*FBaseXiVlm->XiClasse())) {
    if (classe == classeVide) continue;
    const bool lie = liens.EstLieAClasse(personnel, classe);
    if (ALieesSeulement && !lie) continue;
    const IXMLNode noeud =
        FXmlDonnee->FClasse->CreerNoeud(ANoeud, u"Classe", classe, kGenreClasse, u"", false, true);
    if (AAvecEstResponsable) utilitaire.CreerBoolean(noeud, u"estResponsable", lie);
    ecrit = true;
  }
  TypeListeCardinal visibles;
  FListes->NumerosGroupesVisibles(visibles);
  for (const uint32_t groupe : Elements(visibles)) {
    const bool lie = groupes.GroupeLieAPersonnel(personnel, groupe);
    if (ALieesSeulement && !lie) continue;
    const IXMLNode noeud =
        FXmlDonnee->FGroupe->CreerNoeud(ANoeud, u"Classe", groupe, kGenreGroupe, u"", false, true);
    if (AAvecEstResponsable) utilitaire.CreerBoolean(noeud, u"estResponsable", lie);
    ecrit = true;
  }
  return ecrit;
}

bool TRequeteHttpAuthentification::AjouterPiliersPersonnel(TContexte& AContexte, const IXMLNode& ANoeud) {
  const TXmlUtilitaireProduit utilitaire;
  TXiPilierDeCompetence& piliers = *FBaseXiVlm->XiPilierDeCompetence();
  TRequetesAutorisation& autorisations = *FBaseXiVlm->RequetesAutorisation();
  TXiRelationPersonnelRessource& liens = *FBaseXiVlm->XiRelationPersonnelRessource();
  TRequetesGroupe& groupes = *FBaseXiVlm->RequetesGroupe();
  const uint32_t personnel = AContexte.Utilisateur;
  const IXMLNode onglet = utilitaire.CreerNoeud(ANoeud, u"Onglet", Onglet_Competences_Releve, u"");
  TypeListeCardinal visibles;
  FListes->NumerosGroupesVisibles(visibles);
  bool avecPilier = false;
  for (const uint32_t pilier : Elements(piliers.GetPiliersParOrdre())) {
    TypePilierDeCompetence article{};
    if (!autorisations.PersonnelAccedePilier(personnel, pilier) || !piliers.TryLireArticle(pilier, article)) continue;
    const IXMLNode noeud = FXmlDonnee->FPilierDeCompetence->CreerNoeud(
        onglet, u"Pilier", pilier, kSansGenre, FBaseXiVlm->RequetesVisuCompetence()->LibellePilier(pilier), true, true);
    utilitaire.CreerBoolean(noeud, u"AvecService", piliers.EstPilierLVE(pilier));
    bool avecClasse = false;
    for (const uint32_t classe : Lignes(*FBaseXiVlm->XiClasse())) {
      if (!FBaseXiVlm->XiRelationClassePilierDeCompetence()->ClasseAvecPilier(classe, pilier) ||
          !liens.EstLieAClasse(personnel, classe))
        continue;
      FXmlDonnee->FClasse->CreerNoeud(noeud, u"Classe", classe, kGenreClasse, u"", false, true);
      avecClasse = true;
    }
    for (const uint32_t groupe : Elements(visibles)) {
      if (!FBaseXiVlm->RequetesCompetence()->EleveAItemsDuPilier(groupe, pilier) ||
          !groupes.GroupeLieAPersonnel(personnel, groupe))
        continue;
      FXmlDonnee->FGroupe->CreerNoeud(noeud, u"Classe", groupe, kGenreGroupe, u"", false, true);
      avecClasse = true;
    }
    if (avecClasse)
      avecPilier = true;
    else
      utilitaire.DetruireNoeud(noeud, u"");
  }
  return avecPilier;
}

void TRequeteHttpAuthentification::AjouterProfesseursPersonnel(TContexte& AContexte, const IXMLNode& ANoeud) {
  TXiRelationPersonnelRessource& liens = *FBaseXiVlm->XiRelationPersonnelRessource();
  TRequetesGroupe& groupes = *FBaseXiVlm->RequetesGroupe();
  TXiRelationCoursRessource& cours = *FBaseXiVlm->XiRelationCoursRessource();
  const uint32_t personnel = AContexte.Utilisateur;
  FXmlDonnee->FProfesseur->CreerCategorie(ANoeud, u"Professeur", 0, -1, u"Tous les professeurs", -1, true);
  TXiProfesseur& professeurs = *FBaseXiVlm->XiProfesseur();
  for (const uint32_t professeur : Elements(TProfesseur::GetListeProfesseurs())) {
    if (professeur == professeurs.GetNumeroProfesseurVide()) continue;
    const IXMLNode noeud = FXmlDonnee->FProfesseur->CreerNoeud(ANoeud, u"Professeur", professeur, kGenreEnseignant,
                                                               u"", false, true);
    bool avecClasse = false;
    for (const uint32_t classe : Elements(cours.NumerosClassesDeProfesseur(professeur)))
      if (liens.EstLieAClasse(personnel, classe)) {
        FXmlDonnee->FClasse->CreerNoeud(noeud, u"Classe", classe, kGenreClasse, u"", false, true);
        avecClasse = true;
      }
    for (const uint32_t groupe : Elements(cours.NumerosGroupesDeProfesseur(professeur)))
      if (groupes.GroupeLieAPersonnel(personnel, groupe)) {
        FXmlDonnee->FGroupe->CreerNoeud(noeud, u"Classe", groupe, kGenreGroupe, u"", false, true);
        avecClasse = true;
      }
    if (!avecClasse) noeud.Parent().RetirerEnfant(noeud);
  }
}

bool TRequeteHttpAuthentification::AuthentifierPersonnel(TContexte& AContexte) {
  const TXmlUtilitaireProduit utilitaire;
  TRequetesAutorisation& autorisations = *FBaseXiVlm->RequetesAutorisation();
  const uint32_t personnel = AContexte.Utilisateur;
  AjouterCle(AContexte);
  TraiterDoubleAuth(AContexte);
  if (!autorisations.PersonnelSaisieAutorisee(personnel, MCP_Net)) {
    utilitaire.CreerNoeud(AContexte.Noeud, u"Acces", 2, u"");
    return false;
  }
  const IXMLNode externe = FXmlDonnee->FPersonnel->CreerNoeud(AContexte.Noeud, u"Ressource", personnel,
                                                              kGenrePersonnel, u"", false, true);
  const IXMLNode interne =
      FXmlDonnee->FPersonnel->CreerNoeud(externe, u"Ressource", personnel, kGenrePersonnel, u"", false, true);
  const IXMLNode droits = utilitaire.CreerNoeud(interne, u"Autorisations", kSansGenre, u"");
  utilitaire.CreerBoolean(droits, u"AvecSaisieAbsenceOuverte",
                          FBaseXiVlm->ParametresAbsenceEleve()->GetSaisieAbsOuverteAutorisee());
  utilitaire.CreerBoolean(droits, u"AvecSaisieHorsCours", true);
  utilitaire.CreerBoolean(droits, u"AvecSaisieSurGrille",
                          !autorisations.PersonnelSaisieSimplifieeFeuilleAppel(personnel));
  utilitaire.CreerBoolean(droits, u"AvecSaisieExclusion", true);
  utilitaire.CreerBoolean(droits, u"AvecSaisiePunition", false);
  AjouterClassesPersonnel(AContexte, interne, false, true);
  FListes->AjouterListePeriodes(interne, kToutesLesPeriodes, true);

  // Every tab but the general options, the rich client and the mail to the
  // establishment, then those whose lists stay empty removed.
  TypeGenresOngletInternet onglets = cTousLesOngletsInternet;
  onglets.Exclure(Onglet_General_Options_Generales);
  onglets.Exclure(Onglet_Telecharger_Viramel_Client);
  onglets.Exclure(Onglet_Envoi_Email_Etablissement);
  const IXMLNode ongletClasses = utilitaire.CreerNoeud(interne, u"Onglet", Onglet_EmploiDuTemps, u"");
  if (!AjouterClassesPersonnel(AContexte, ongletClasses, true, false)) onglets.Exclure(Onglet_EmploiDuTemps);
  if (!FListes->AjouterAnneesPrecedentes(interne)) onglets.Exclure(Onglet_ListeEvaluationHistorique);
  if (!AjouterPiliersPersonnel(AContexte, interne)) onglets.Exclure(Onglet_Competences_Releve);
  if (FBaseXiVlm->XiRelationPersonnelRessource()
          ->GetRessourcesDePersonnel(personnel, TypeGenreRessource::Classe)
          .Count() == 0) {
    onglets.Exclure(Onglet_EmploiDuTemps);
    onglets.Exclure(Onglet_Saisie_Absences);
    onglets.Exclure(Onglet_Competences_Releve);
  }
  AContexte.Onglets = AContexte.Onglets * onglets;
  AjouterProfesseursPersonnel(AContexte, interne);

  for (const uint32_t valeur :
       Elements(FBaseXiVlm->XiPublicationSurInternet()->GetOngletsDEspace(Espace_Etablissement, true, true))) {
    const auto onglet = static_cast<TypeGenreOngletInternet>(valeur);
    if (TTypeGenresOngletInternet::EstUnOngletGeneral(onglet)) continue;
    if (!AContexte.Onglets.Contient(onglet) || !autorisations.PersonnelAutoriseOnglet(personnel, onglet) ||
        (AContexte.SSO() && onglet == Onglet_Compte))
      InactiverOnglet(AContexte, onglet);
  }
  AjouterTelechargementClient(AContexte, autorisations.PersonnelTelechargementClient(
                                             personnel, TRequetesAutorisation::TypeApplicationCourante()));
  AjouterEnvoiEmail(AContexte);
  AjouterNoeudsFinaux(AContexte, kSansGenre);
  AjouterLiveEduUtilisateurActif(AContexte);
  return true;
}

void TRequeteHttpAuthentification::EnregistrerConnexion(const IXMLDocument& ADocument, TypeGenreEspace AGenreEspace,
                                                        uint32_t ANumeroUtilisateur) {
  uint32_t requeteId = 0;
  FSaisie->Empiler(ADocument, AGenreEspace, requeteId, Chaine(), ANumeroUtilisateur);
}
