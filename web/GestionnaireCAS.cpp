#include "web/GestionnaireCAS.h"

#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/InformationApplication.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "http/BlackListServeurHttp.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "shell/I_GestionParametresENT.h"
#include "shell/JournalHttpCommun.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "web/CryptageInternet.h"
#include "web/PublicationEspaces.h"
#include "web/RechercheUtilisateurCAS.h"
#include "web/ReglagesCAS.h"
#include "web/ServicesEchangeWeb.h"
#include "web/VlmHttpEnt.h"
#include "web/VlmUtilitairesRequetesHttp.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXi.h"

MK_DEFINIR_CLASSE(TGestionnaireCAS, TObjetInterfacable, nullptr)

IPtr<IGestionnaireCAS> GestionnaireCAS() { return GetExtensionTypee<IGestionnaireCAS>(); }

namespace {

namespace RU = RechercheUtilisateurCAS;

constexpr char16_t kGenreEvenementFederation[] = u"[Federation Identite]";
constexpr char16_t kGenreEvenementInitialisation[] = u"[Initialisation VIRAMELcas]";
constexpr char16_t kGenreEvenementJeton[] = u"[Demande Jeton]";
constexpr char16_t kGenreEvenementInconnu[] = u"[Inconnu]";

// The identity of a federation request.
struct TypeTicketCAS {
  Chaine Nom;
  Chaine Prenom;
  TDateTime DateNaissance = 0;
  Chaine User;
  TypeLoginCrypte Login{};
  Chaine CodePostal;
  std::vector<Chaine> Classes;
};

// The kind of user of a space code; UAucun for a code with no users.
TypeUtilisateurInternet TypeUtilisateurDEspaceCAS(uint32_t AEspace) {
  switch (AEspace) {
    case Espace_Professeur: return UProfesseur;
    case Espace_Parent: return UResponsable;
    case Espace_Eleve: return UEleve;
    case Espace_Entreprise: return UMaitreDeStage;
    case Espace_Academie: return UInspecteur;
    case Espace_Etablissement: return UPersonnel;
    default: return UAucun;
  }
}

// The users' table of a kind, as the article nodes name its rows.
TXmlUtilitaireXi UtilitaireUtilisateursCAS(TBaseXiTrv& ABase, TypeUtilisateurInternet AType) {
  TXiClientServeur_* table = nullptr;
  switch (AType) {
    case UProfesseur: table = ABase.XiProfesseur(); break;
    case UResponsable: table = ABase.XiResponsable(); break;
    case UEleve: table = ABase.XiEleve(); break;
    case UMaitreDeStage: table = ABase.XiMaitreDeStage(); break;
    case UInspecteur: table = ABase.XiInspecteurPedagogique(); break;
    case UPersonnel: table = ABase.XiPersonnel(); break;
    default: break;
  }
  return TXmlUtilitaireXi(&ABase, table, nullptr);
}

// A text inside a double-quoted argument of the journal's script: nothing
// it holds can end the argument, the line or the script element.
Chaine ArgumentScriptEvenementCAS(const Chaine& ATexte) {
  Chaine resultat;
  for (const char16_t c : ATexte) {
    switch (c) {
      case u'\\': resultat += u"\\\\"; break;
      case u'"': resultat += u"\\\""; break;
      case u'<': resultat += u"\\x3C"; break;
      case u'>': resultat += u"\\x3E"; break;
      case u'\r':
      case u'\n': resultat += u' '; break;
      default:
        if (c >= 0x20) resultat += c;
        break;
    }
  }
  return resultat;
}

TDocumentXml NouveauDocumentCAS(ChaineVue ARacine, IXMLNode& ANoeudRacine) {
  TDocumentXml document = TDocumentXml::Creer();
  ANoeudRacine = document.CreerElement(ARacine);
  document.SetElementDocument(ANoeudRacine);
  return document;
}

// The root of a request text; nil when it does not parse.
IXMLNode RacineRequeteCAS(const Chaine& ATexte, TDocumentXml& ADocument) {
  ADocument = TDocumentXml::Creer();
  try {
    ADocument.ChargerXml(ATexte);
  } catch (const std::exception&) {
    return IXMLNode();
  }
  return ADocument.ElementDocument();
}

Chaine ReponseCodeCAS(uint32_t ACode) {
  IXMLNode racine;
  const TDocumentXml document = NouveauDocumentCAS(u"Racine", racine);
  TXmlUtilitaireProduit().CreerNoeud(racine, u"CodeErreur", static_cast<int32_t>(ACode), u"");
  return racine.Xml();
}

struct TParametresConnecteurCAS {
  bool Actif = false;
  bool CryptageDesactive = false;
  Chaine MotDePasse;
};

// The text of the AES form of the exchange deciphered with the password;
// empty for anything that does not decipher, a frame that does not even read
// included.
Chaine DechiffrerMessageCAS(const Chaine& ATexte, const Chaine& AMotDePasse) {
  try {
    return TCryptageInternet::TryFluxDecrypteString(ATexte, AMotDePasse);
  } catch (const std::exception&) {
    return Chaine();
  }
}

TParametresConnecteurCAS ParametresConnecteurCAS() {
  TParametresConnecteurCAS parametres;
  if (const IPtr<IGestionParametresENT> ent = GestionParametresENT()) {
    parametres.Actif = ent->GetActivationCAS();
    parametres.CryptageDesactive = ent->GetDesactivationCryptage();
    parametres.MotDePasse = ent->GetMotDePasseCAS().GetMotDePasse();
  }
  return parametres;
}

// The category "version": the peer's name and four numbers.
TypeVersion LireVersionConnecteurCAS(const IXMLNode& ARacine) {
  const TXmlUtilitaireProduit utilitaire;
  IXMLNode version;
  utilitaire.GetNoeud(version, ARacine, u"version");
  Chaine nom;
  utilitaire.GetString(nom, version, u"nomApplication");
  uint8_t numeros[4] = {};
  constexpr const char16_t* kNumeros[] = {u"noVersion", u"noSousVersion", u"noRelease", u"noSousRelease"};
  for (int i = 0; i < 4; ++i) {
    uint32_t numero = 0;
    utilitaire.GetCardinal(numero, version, kNumeros[i]);
    numeros[i] = static_cast<uint8_t>(numero > 255 ? 255 : numero);
  }
  return Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(numeros, 4), nom);
}

// The attribute AAttribut of each child AEnfant of the category ACategorie
// of ARacine, in document order.
std::vector<Chaine> AttributsDesEnfantsCAS(const IXMLNode& ARacine, ChaineVue ACategorie, ChaineVue AEnfant,
                                           ChaineVue AAttribut) {
  std::vector<Chaine> valeurs;
  IXMLNode categorie;
  if (TXmlUtilitaireProduit().GetNoeud(categorie, ARacine, ACategorie))
    for (const IXMLNode& enfant : categorie.Enfants())
      if (enfant.EstElement() && enfant.NomNoeud() == AEnfant) {
        Chaine valeur;
        enfant.LireAttribut(AAttribut, valeur);
        valeurs.push_back(valeur);
      }
  return valeurs;
}

TypeTicketCAS LireTicketCAS(const IXMLNode& ARacine) {
  const TXmlUtilitaireProduit utilitaire;
  TypeTicketCAS ticket;
  utilitaire.GetNoeudTexte(ticket.Nom, ARacine, u"nom");
  utilitaire.GetNoeudTexte(ticket.Prenom, ARacine, u"prenom");
  utilitaire.GetNoeudTexte(ticket.User, ARacine, u"user");
  Chaine login;
  utilitaire.GetNoeudTexte(login, ARacine, u"login");
  ticket.Login.SetLogin(login);
  utilitaire.GetDateTime(ticket.DateNaissance, ARacine, u"dateNaissance", false);
  utilitaire.GetNoeudTexte(ticket.CodePostal, ARacine, u"codePostal");
  for (const Chaine& classe : AttributsDesEnfantsCAS(ARacine, u"Classes", u"Classe", u"L"))
    ticket.Classes.push_back(classe);
  return ticket;
}

uint32_t VerifierChampsObligatoiresCAS(const TypeTicketCAS& ATicket, uint32_t AEspace) {
  if (ATicket.Nom.empty()) return TGestionnaireCAS::cCodeNomObligatoire;
  if (ATicket.Prenom.empty()) return TGestionnaireCAS::cCodePrenomObligatoire;
  if (AEspace == Espace_Eleve && ATicket.DateNaissance == 0) return TGestionnaireCAS::cCodeDateNaissanceObligatoire;
  return TGestionnaireCAS::cCodeOK;
}

// The postal code a candidate of a space is compared with.
Chaine CodePostalCandidatFederation(TBaseXiTrv& ABase, const TypeCandidatCas& ACandidat) {
  return ACandidat.TypeUtilisateur == UMaitreDeStage ? RU::CodePostalEntreprise(ABase, ACandidat.NumeroUtilisateur)
                                                     : RU::CodePostal(ABase, ACandidat.NoCoordonnees);
}

class TFederationCAS {
 public:
  TFederationCAS(TBaseXiTrv& ABase, const TypeTicketCAS& ATicket, TJournalHttpXml* ATrace)
      : FBase(ABase), FTicket(ATicket), FTrace(ATrace) {}

  // The search of one space under ARacine: 0, 2, 3, or 6 for a code
  // without users.
  uint32_t RechercherEspace(const IXMLNode& ARacine, uint32_t AEspace) {
    const IXMLNode espace = FUtilitaire.CreerNoeud(ARacine, u"Espace", static_cast<int32_t>(AEspace), u"");
    const TypeUtilisateurInternet type = TypeUtilisateurDEspaceCAS(AEspace);
    if (type == UAucun) {
      CodeErreur(espace, TGestionnaireCAS::cCodeEspaceNonDefini);
      return TGestionnaireCAS::cCodeEspaceNonDefini;
    }
    if (const uint32_t direct = RU::UtilisateurDeLoginCas(FBase, type, FTicket.Login); direct != 0) {
      CodeErreur(espace, TGestionnaireCAS::cCodeOK);
      NoeudUtilisateur(espace, type, direct);
      return TGestionnaireCAS::cCodeOK;
    }
    TListeCandidatsCas candidats;
    RU::Candidats(FBase, type, FTicket.Nom, FTicket.Prenom, FTicket.DateNaissance, candidats);
    uint32_t resultat = TGestionnaireCAS::cCodeAucunUtilisateur;
    TListeCandidatsCas retenus;
    if (candidats.size() == 1) {
      // A single homonym living elsewhere may be someone else: it is not
      // taken (nor bound for good) unless the settings allow it.
      if (RU::Existe(FBase, candidats[0]) &&
          (FTicket.CodePostal.empty() || ReglagesCAS::Reglages().AccepterCodePostalDifferent ||
           CodePostalCandidatFederation(FBase, candidats[0]) == FTicket.CodePostal)) {
        retenus = candidats;
        CodeErreur(espace, TGestionnaireCAS::cCodeOK);
        NoeudUtilisateur(espace, type, candidats[0].NumeroUtilisateur);
        resultat = TGestionnaireCAS::cCodeOK;
      } else {
        CodeErreur(espace, TGestionnaireCAS::cCodeAucunUtilisateur);
      }
    } else if (candidats.size() > 1) {
      for (const TypeCandidatCas& candidat : candidats)
        if (FTicket.CodePostal.empty() || CodePostalCandidatFederation(FBase, candidat) == FTicket.CodePostal) {
          retenus.push_back(candidat);
          NoeudUtilisateur(espace, type, candidat.NumeroUtilisateur);
        }
      resultat = retenus.size() == 1   ? TGestionnaireCAS::cCodeOK
                 : retenus.empty()     ? TGestionnaireCAS::cCodeAucunUtilisateur
                                       : TGestionnaireCAS::cCodePlusieursUtilisateurs;
      CodeErreur(espace, resultat);
    } else {
      CodeErreur(espace, TGestionnaireCAS::cCodeAucunUtilisateur);
    }
    bool echecEnregistrement = false;
    if (resultat == TGestionnaireCAS::cCodeOK && !RU::AUnLoginCas(FBase, retenus[0]) &&
        !FTicket.Login.GetLogin().empty()) {
      try {
        echecEnregistrement =
            !RU::EnregistrerLoginCas(FBase, retenus[0].NumeroUtilisateur, type, FTicket.Login, nullptr);
        JournaliserLiaison(type, retenus[0].NumeroUtilisateur, !echecEnregistrement);
      } catch (const std::exception&) {
        echecEnregistrement = true;
      }
    }
    if (resultat != TGestionnaireCAS::cCodeOK || echecEnregistrement) TracerFederation(AEspace, resultat);
    return resultat;
  }

  // Every binding of a CAS login, done or not, as a line of the caller's.
  std::vector<Chaine> Liaisons;

 private:
  void CodeErreur(const IXMLNode& AEspace, uint32_t ACode) {
    FUtilitaire.CreerNoeud(AEspace, u"CodeErreur", static_cast<int32_t>(ACode), u"");
  }

  void NoeudUtilisateur(const IXMLNode& AEspace, TypeUtilisateurInternet AType, uint32_t ANumero) {
    const IXMLNode noeud = UtilitaireUtilisateursCAS(FBase, AType).CreerNoeud(AEspace, u"User", ANumero, 0, u"", false, true);
    FUtilitaire.CreerNoeudTexte(noeud, u"Identifiant", RU::IdentifiantPropre(FBase, AType, ANumero));
  }

  void JournaliserLiaison(TypeUtilisateurInternet AType, uint32_t ANumero, bool AEnregistre) {
    Chaine nom, prenom;
    RU::NomEtPrenom(FBase, AType, ANumero, nom, prenom);
    Liaisons.push_back(Chaine(AEnregistre ? u"Identifiant CAS \"" : u"Échec de l'enregistrement de l'identifiant CAS \"") +
                       FTicket.Login.GetLogin() + u"\" pour " + VlmHttpEnt::NomGenreUtilisateur(AType) + u" " + nom + u" " +
                       prenom + u" (n° " + UIntToStr(ANumero) + u")");
  }

  void TracerFederation(uint32_t AEspace, uint32_t AResultat) {
    if (FTrace == nullptr || !FTrace->GetActif()) return;
    const Chaine libelle = AResultat == TGestionnaireCAS::cCodeAucunUtilisateur ? Chaine(u"Aucun utilisateur trouvé")
                           : AResultat == TGestionnaireCAS::cCodePlusieursUtilisateurs
                               ? Chaine(u"Plusieurs utilisateurs trouvé")
                               : Chaine(u"L'identifiantCAS n'as pas été enregistré");
    IXMLNode racine;
    const TDocumentXml document = NouveauDocumentCAS(u"Trace_FI_CAS", racine);
    const IXMLNode erreur = FUtilitaire.CreerNoeud(racine, u"Erreur", static_cast<int32_t>(AResultat), libelle);
    FUtilitaire.CreerDateTime(erreur, u"Date", Now(), true);
    const IXMLNode espace = FUtilitaire.CreerNoeud(erreur, u"Espace", static_cast<int32_t>(AEspace), u"");
    FUtilitaire.CreerString(espace, u"Nom", FTicket.Nom);
    FUtilitaire.CreerString(espace, u"Prenom", FTicket.Prenom);
    FUtilitaire.CreerString(espace, u"Login", FTicket.Login.GetLogin());
    FUtilitaire.CreerDateTime(espace, u"DateNaissance", FTicket.DateNaissance, false);
    FUtilitaire.CreerString(espace, u"CodePostal", FTicket.CodePostal);
    FUtilitaire.CreerString(espace, u"User", FTicket.User);
    if (AEspace == Espace_Eleve) {
      Chaine classes;
      for (const Chaine& classe : FTicket.Classes) classes += (classes.empty() ? u"" : u",") + classe;
      FUtilitaire.CreerString(espace, u"Classes", classes);
    }
    FTrace->EcrireSiActif(erreur.Xml());
  }

  TBaseXiTrv& FBase;
  const TypeTicketCAS& FTicket;
  TJournalHttpXml* FTrace;
  const TXmlUtilitaireProduit FUtilitaire;
};

}  // namespace

TGestionnaireCAS::TGestionnaireCAS(const Chaine& ARepertoire) : TObjetInterfacable(true) {
  const Chaine dossier =
      ARepertoire.empty() || ARepertoire.back() == u'/' || ARepertoire.back() == u'\\' ? ARepertoire : ARepertoire + u"/";
  FJournalEvenements.reset(
      TJournalHttpHtml::CreerJournalEvenements(u"EvenementCAS", true, 5, dossier + u"Journaux/SSO/Evenements/.log"));
  FJournalFederation = std::make_unique<TJournalHttpXml>(u"FederationIdentite_CAS", u"CAS_FI_", true, 5, Chaine(),
                                                         u"Trace_FI_CAS", dossier + u"Journaux/SSO/.xml");
  bool actif = false;
  if (const IPtr<IGestionParametresENT> ent = GestionParametresENT())
    actif = ent->GetActivationCAS() && ent->GetActivationLogCAS();
  FJournalEvenements->SetActif(actif);
  FJournalFederation->SetActif(actif);
}

TGestionnaireCAS::~TGestionnaireCAS() = default;

bool TGestionnaireCAS::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireCAS, IGestionnaireCAS>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

Chaine TGestionnaireCAS::MessageDeCode(uint32_t ACode) {
  switch (ACode) {
    case 0: return u"Résultat OK";
    case 1: return u"Erreur de configuration : Cette adresse IP n'est pas autorisée à interroger ce service.";
    case 2:
      return u"Résultat de fédération d'identité : aucun utilisateur a été trouvé pour les informations transmises.";
    case 3:
      return u"Résultat de fédération d'identité : plusieurs utilisateurs ont été trouvé pour les informations "
             u"transmises.";
    case 4: return u"Erreur de fédération d'identité : le champ nom du ticketCAS est obligatoire.";
    case 5: return u"Erreur de fédération d'identité : le champ prénom du ticketCAS est obligatoire.";
    case 6: return u"Erreur de fédération d'identité : l'espace demandé n'est pas défini.";
    case 7: return u"Erreur de configuration : le service n'est pas activé.";
    case 8: return u"Erreur de fédération d'identité : l'espace demandé n'est pas publié.";
    case 9: return u"Erreur de fédération d'identité : le champ date de naissance du ticketCAS est obligatoire.";
    case 10: return u"Erreur de version : la version de VIRAMELcas n'est pas à jour.";
    case 11: return u"Erreur de validation du ticketCAS.";
    case 12: return u"Erreur de communication : echec d'encryption.";
    case 13: return u"Erreur de requete : aucun établissement renseigné.";
    case 15: return u"Erreur le Jeton n'a pas été crée";
    default: return u"Erreur indefini.";
  }
}

Chaine TGestionnaireCAS::TexteVersion() {
  TypeVersion version = VersionProgramme();
  if (const IPtr<IInformationApplication> information = I_InformationApplication::InformationApplication())
    information->GetVersion(version);
  return Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(Type_ProduitMorvaneKelsa::TronquerVersion(version, 4), u".",
                                                          0);
}

IPtr<IAdministrationJournal> TGestionnaireCAS::JournalEvenements() {
  return IPtr<IAdministrationJournal>(static_cast<IAdministrationJournal*>(FJournalEvenements.get()));
}

IPtr<IAdministrationJournal> TGestionnaireCAS::JournalFederation() {
  return IPtr<IAdministrationJournal>(static_cast<IAdministrationJournal*>(FJournalFederation.get()));
}

void TGestionnaireCAS::JournaliserEvenement(const Chaine& AGenre, const Chaine& AAdresseClient, const Chaine& ADetailA,
                                            const Chaine& ADetailB) {
  if (!FJournalEvenements->GetActif() || !ParametresConnecteurCAS().Actif) return;
  const Chaine arguments[] = {FormatDateTime(u"hh:nn:ss", Now()),
                              AAdresseClient,
                              u"POST",
                              AGenre,
                              u"200",
                              Chaine(),
                              Chaine(),
                              Chaine(),
                              ADetailB,
                              ADetailA};
  Chaine ligne = u"AjouterEvenement (";
  bool premier = true;
  for (const Chaine& argument : arguments) {
    ligne += (premier ? u"\"" : u", \"") + ArgumentScriptEvenementCAS(argument) + u"\"";
    premier = false;
  }
  FJournalEvenements->EcrireSiActif(ligne + u");");
}

bool TGestionnaireCAS::AdresseProxyAutorisee(TMkConnexionHttp& AConnexion, bool AActif) {
  TBlackListServeurHttp* blackList = ServicesEchangeWeb().BlackList;
  return AActif && blackList != nullptr &&
         blackList->EstUneAdresseProxyCasAutorisee(TBlackListServeurHttp::ClientDeConnexion(AConnexion));
}

void TGestionnaireCAS::ReponseAdresseNonAutorisee(const Chaine& AAdresseClient, Chaine& AReponse) {
  AReponse = ReponseCodeCAS(cCodeAdresseNonAutorisee);
  JournaliserEvenement(kGenreEvenementInitialisation, AAdresseClient, Chaine(), MessageDeCode(cCodeAdresseNonAutorisee));
}

void TGestionnaireCAS::ReponseServiceInactif(const Chaine& AAdresseClient, Chaine& AReponse) {
  AReponse = ReponseCodeCAS(cCodeServiceInactif);
  JournaliserEvenement(kGenreEvenementInitialisation, AAdresseClient, Chaine(), MessageDeCode(cCodeServiceInactif));
}

void TGestionnaireCAS::ReponseEchecChiffrement(const Chaine& AAdresseClient, const Chaine& AXForwardedFor,
                                               Chaine& AReponse) {
  AReponse = ReponseCodeCAS(cCodeEchecChiffrement);
  JournaliserEvenement(kGenreEvenementInconnu, AAdresseClient, AXForwardedFor, MessageDeCode(cCodeEchecChiffrement));
}

void TGestionnaireCAS::TraiterInitialisation(const Chaine& ARequete, const Chaine& AAdresseClient, Chaine& AReponse) {
  try {
    Initialiser(ARequete, AAdresseClient, AReponse);
  } catch (const std::exception&) {
    // What the answer could not be built from is still an answer.
    AReponse = ReponseCodeCAS(cCodeInconnu);
    JournaliserEvenement(kGenreEvenementInitialisation, AAdresseClient, Chaine(), MessageDeCode(cCodeInconnu));
  }
}

void TGestionnaireCAS::Initialiser(const Chaine& ARequete, const Chaine& AAdresseClient, Chaine& AReponse) {
  AReponse.clear();
  TDocumentXml requete;
  const IXMLNode racine = RacineRequeteCAS(ARequete, requete);
  if (!racine || racine.NomNoeud() != u"CAS_Initialisation") return;
  const TXmlUtilitaireProduit utilitaire;
  const TParametresConnecteurCAS parametres = ParametresConnecteurCAS();
  uint32_t code = cCodeInconnu;
  const TypeVersion version = LireVersionConnecteurCAS(racine);
  if (version.NomApplication == u"VIRAMEL") {
    Chaine test;
    utilitaire.GetString(test, racine, u"test");
    // Deciphered whatever the cipher setting: the text proves that the
    // peer holds the same password.
    const Chaine dechiffre = DechiffrerMessageCAS(test, parametres.MotDePasse);
    const TypeVersion minimum = Type_ProduitMorvaneKelsa::TronquerVersion(Type_ProduitMorvaneKelsa::CreerVersion({12}), 4);
    code = Type_ProduitMorvaneKelsa::VersionInferieure(version, minimum) ? cCodeVersion : cCodeOK;
    if (code == cCodeOK && (dechiffre.empty() || dechiffre != ReglagesCAS::Reglages().TexteControle))
      code = cCodeEchecChiffrement;
  }
  IXMLNode reponse;
  const TDocumentXml document = NouveauDocumentCAS(u"CAS_InitialisationReponse", reponse);
  utilitaire.CreerNoeud(reponse, u"CodeErreur", static_cast<int32_t>(code), u"");
  TXmlUtilitaireXi(nullptr, nullptr, nullptr).CreerCategorie(reponse, u"version", 0, 0, TexteVersion(), -1, true);
  utilitaire.CreerBoolean(reponse, u"encryption", !parametres.CryptageDesactive);
  utilitaire.CreerString(reponse, u"NomEtablissement", PublicationEspaces::NomEtablissement());
  AReponse = reponse.Xml();
  JournaliserEvenement(kGenreEvenementInitialisation, AAdresseClient, Chaine(), MessageDeCode(code));
}

void TGestionnaireCAS::TraiterRequeteProxy(const Chaine& ARequete, const Chaine& AAdresseClient, Chaine& AReponse,
                                           const Chaine& AXForwardedFor) {
  try {
    Relayer(ARequete, AAdresseClient, AReponse, AXForwardedFor);
  } catch (const std::exception&) {
    AReponse = ReponseCodeCAS(cCodeInconnu);
    JournaliserEvenement(kGenreEvenementInconnu, AAdresseClient, AXForwardedFor, MessageDeCode(cCodeInconnu));
  }
}

void TGestionnaireCAS::Relayer(const Chaine& ARequete, const Chaine& AAdresseClient, Chaine& AReponse,
                               const Chaine& AXForwardedFor) {
  AReponse.clear();
  const TParametresConnecteurCAS parametres = ParametresConnecteurCAS();
  const Chaine texte =
      parametres.CryptageDesactive ? ARequete : DechiffrerMessageCAS(ARequete, parametres.MotDePasse);
  TDocumentXml requete;
  const IXMLNode racine = texte.empty() ? IXMLNode() : RacineRequeteCAS(texte, requete);
  if (!racine) {
    // Nothing received, a failed decipherment, or a text that is no XML.
    ReponseEchecChiffrement(AAdresseClient, AXForwardedFor, AReponse);
    return;
  }
  const Chaine nom = racine.NomNoeud();
  Chaine reponse;
  if (nom == u"CAS_FederationIdentites") {
    reponse = TraiterFederation(texte);
    JournaliserEvenement(kGenreEvenementFederation, AAdresseClient, AXForwardedFor, FDernierMessage);
    for (const Chaine& liaison : FLiaisons) JournaliserEvenement(kGenreEvenementFederation, AAdresseClient, AXForwardedFor, liaison);
    if (!parametres.CryptageDesactive) reponse = TCryptageInternet::FluxCrypteString(reponse, parametres.MotDePasse);
    AReponse = TexteVersion() + u"#" + reponse;
  } else if (nom == u"CAS_Frame") {
    reponse = TraiterDemandeJeton(texte, AAdresseClient, AXForwardedFor);
    AReponse =
        parametres.CryptageDesactive ? reponse : TCryptageInternet::FluxCrypteString(reponse, parametres.MotDePasse);
  }
}

Chaine TGestionnaireCAS::TraiterFederation(const Chaine& ARequete) {
  FLiaisons.clear();
  TDocumentXml requete;
  const IXMLNode racine = RacineRequeteCAS(ARequete, requete);
  const TXmlUtilitaireProduit utilitaire;
  const TypeTicketCAS ticket = LireTicketCAS(racine);
  std::vector<uint32_t> espaces;
  for (const Chaine& genre : AttributsDesEnfantsCAS(racine, u"Espaces", u"Espace", u"G"))
    espaces.push_back(static_cast<uint32_t>(StrToIntDef(genre, -1)));

  IXMLNode reponse;
  const TDocumentXml document = NouveauDocumentCAS(u"CAS_FederationIdentitesReponse", reponse);
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  uint32_t dernierControle = cCodeOK;
  uint32_t trouves = 0;
  bool plusieurs = false;
  bool sansDateNaissance = false;
  for (const uint32_t espace : espaces) {
    if (dernierControle != cCodeOK && dernierControle != cCodeDateNaissanceObligatoire) break;
    if (espace > 255 || !PublicationEspaces::EspacePublie(static_cast<TypeGenreEspace>(espace))) {
      const IXMLNode noeud = utilitaire.CreerNoeud(reponse, u"Espace", static_cast<int32_t>(espace), u"");
      utilitaire.CreerNoeud(noeud, u"CodeErreur", cCodeEspaceNonPublie, u"");
      continue;
    }
    dernierControle = VerifierChampsObligatoiresCAS(ticket, espace);
    if (dernierControle != cCodeOK) {
      const IXMLNode noeud = utilitaire.CreerNoeud(reponse, u"Espace", static_cast<int32_t>(espace), u"");
      utilitaire.CreerNoeud(noeud, u"CodeErreur", static_cast<int32_t>(dernierControle), u"");
      if (dernierControle == cCodeDateNaissanceObligatoire) sansDateNaissance = true;
      continue;
    }
    if (base == nullptr) {
      const IXMLNode noeud = utilitaire.CreerNoeud(reponse, u"Espace", static_cast<int32_t>(espace), u"");
      utilitaire.CreerNoeud(noeud, u"CodeErreur", cCodeAucunUtilisateur, u"");
      continue;
    }
    TFederationCAS federation(*base, ticket, FJournalFederation.get());
    const uint32_t resultat = federation.RechercherEspace(reponse, espace);
    FLiaisons.insert(FLiaisons.end(), federation.Liaisons.begin(), federation.Liaisons.end());
    if (resultat == cCodeOK) ++trouves;
    if (resultat == cCodePlusieursUtilisateurs) plusieurs = true;
  }
  uint32_t code = dernierControle;
  if (dernierControle == cCodeOK || (dernierControle == cCodeDateNaissanceObligatoire && espaces.size() > 1)) {
    code = plusieurs           ? cCodePlusieursUtilisateurs
           : trouves == 1      ? cCodeOK
           : trouves > 1       ? cCodePlusieursUtilisateurs
           : sansDateNaissance ? cCodeDateNaissanceObligatoire
                               : cCodeAucunUtilisateur;
  }
  utilitaire.CreerNoeud(reponse, u"CodeErreur", static_cast<int32_t>(code), u"");
  FDernierMessage = MessageDeCode(code);
  return reponse.Xml();
}

Chaine TGestionnaireCAS::TraiterDemandeJeton(const Chaine& ARequete, const Chaine& AAdresseClient,
                                             const Chaine& AXForwardedFor) {
  TDocumentXml requete;
  const IXMLNode racine = RacineRequeteCAS(ARequete, requete);
  const TXmlUtilitaireProduit utilitaire;
  uint32_t espace = 0;
  utilitaire.GetCardinal(espace, racine, u"espace");
  TypeMarquageXiti marquage;
  IXMLNode xiti;
  if (utilitaire.GetNoeud(xiti, racine, u"XITI")) {
    const auto nombre = [&](const char16_t* ANom) {
      uint32_t valeur = 0;
      utilitaire.GetCardinal(valeur, xiti, ANom);
      return static_cast<int32_t>(valeur);
    };
    marquage.ID_COLLECTIVITE = nombre(u"ID_COLLECTIVITE");
    marquage.ID_PROJET = nombre(u"ID_PROJET");
    marquage.ID_ETAB = nombre(u"ID_ETAB");
    marquage.ID_PLATEFORME = nombre(u"ID_PLATEFORME");
    marquage.ID_PROFIL = nombre(u"ID_PROFIL");
    utilitaire.GetString(marquage.ID_PERSO, xiti, u"ID_PERSO");
  }
  const TypeUtilisateurInternet type = TypeUtilisateurDEspaceCAS(espace);
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  uint32_t utilisateur = 0;
  Chaine nom, prenom;
  bool trouve = false;
  if (base != nullptr && type != UAucun) {
    trouve = UtilitaireUtilisateursCAS(*base, type).GetNumeroNoeud(utilisateur, racine, u"user") && utilisateur != 0;
    if (trouve) RU::NomEtPrenom(*base, type, utilisateur, nom, prenom);
  }
  // A token names a user: none is made for a space without users or for a
  // node that designates nobody.
  Chaine jeton = u"Erreur Identification " + VlmHttpEnt::NomGenreUtilisateur(type);
  uint32_t numeroJeton = 0;
  const bool cree = trouve && VlmHttpEnt::CreerJeton(utilisateur, type, marquage, jeton, numeroJeton);
  if (!cree) numeroJeton = 0;
  const Chaine libelle = LibelleDEspace(static_cast<TypeGenreEspace>(espace > 255 ? 0 : espace), false);
  JournaliserEvenement(kGenreEvenementJeton, AAdresseClient, AXForwardedFor,
                       cree ? u"Demande Jeton " + libelle + u" - " + nom + u" " + prenom
                            : MessageDeCode(cCodeJetonNonCree) + u" - " + libelle + u" - " + nom);
  IXMLNode reponse;
  const TDocumentXml document = NouveauDocumentCAS(u"CAS_FrameReponse", reponse);
  utilitaire.CreerNoeudTexte(reponse, u"Jeton", jeton);
  utilitaire.CreerCardinal(reponse, u"NumeroJeton", numeroJeton);
  return reponse.Xml();
}
