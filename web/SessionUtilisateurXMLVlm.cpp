#include "web/SessionUtilisateurXMLVlm.h"

#include <functional>

#include "base/BaseXiVlm.h"
#include "domain/VlmEleve.h"
#include "domain/VlmMaitreDeStage.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmResponsable.h"
#include "foundation/BaseCourante.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/XmlDonnees.h"
#include "http/BlackListServeurHttp.h"
#include "http/HttpChaine.h"
#include "platform/Conversions.h"
#include "platform/Flux.h"
#include "shell/Chronometre.h"
#include "shell/OptionsProduits.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "web/ChiffreurNumeroRessource.h"
#include "web/CryptageInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/HttpRessource.h"
#include "web/ListesOngletsProfesseur.h"
#include "web/PartSaisiesSession.h"
#include "web/RequeteHttpAuthentification.h"
#include "web/RequeteHttpConsultation.h"
#include "web/RequeteHttpIdentification.h"
#include "web/RequeteHttpParametres.h"
#include "web/SessionXML.h"
#include "web/TypeHttpErreurRequete.h"
#include "web/VlmRequeteHttpAnnonceTransfertDeFichier.h"
#include "web/VlmRequeteHttpSaisie.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireProduit.h"

namespace {

constexpr int32_t kNumeroBasePubliee = 0;
// A user session lasts a day at most from its parameters request.
constexpr int64_t kHeuresMaxSession = 24;
constexpr Char kDossierRequetes[] = u"wwwroot/requetes/";
constexpr Char kDossierOutilDeTest[] = u"test/";

bool EspaceDesEnseignants(TypeGenreEspace AGenreEspace) {
  return AGenreEspace == Espace_Professeur || AGenreEspace == Mobile_Professeur;
}

// The request document; a parameter that does not parse reads as an empty
// request of that function, which every step refuses on its own terms.
IXMLDocument DocumentDeRequete(const Chaine& AParametre, const Chaine& ANomFonction) {
  try {
    IXMLDocument document = TXmlDonnees::Creer(AParametre, Chaine(), true);
    // These getters answer true when the node is missing.
    IXMLNode racine;
    if (TXmlDonnees::GetRacine(document, racine)) TXmlDonnees::CreerRacine(document, ANomFonction);
    return document;
  } catch (const std::exception&) {
    IXMLDocument document = TXmlDonnees::Creer(Chaine(), Chaine(), true);
    TXmlDonnees::CreerRacine(document, ANomFonction);
    return document;
  }
}

IXMLDocument DocumentReponse(const Chaine& ANomFonction) {
  IXMLDocument document = TXmlDonnees::Creer(Chaine(), Chaine(), true);
  TXmlDonnees::CreerRacine(document, ANomFonction + u"Reponse");
  return document;
}

// Every element of the document that carries an N, in document order (the
// order of "//*[@N]"), with its value, until AVisiter answers false; false
// then. A walk of the tree: an XPath evaluation per answer cost more than
// the tokens themselves.
bool PourChaqueElementAvecN(const IXMLDocument& ADocument,
                            const std::function<bool(const IXMLNode&, const Chaine&)>& AVisiter) {
  const IXMLNode racine = ADocument.Noeud();
  IXMLNode noeud = racine.PremierEnfant();
  Chaine valeur;
  while (noeud) {
    if (noeud.EstElement()) {
      if (noeud.LireAttribut(u"N", valeur) && !AVisiter(noeud, valeur)) return false;
      if (IXMLNode enfant = noeud.PremierEnfant()) {
        noeud = enfant;
        continue;
      }
    }
    // The node after this subtree: the next sibling of the nearest node
    // that has one.
    while (noeud != racine && !noeud.Suivant()) noeud = noeud.Parent();
    if (noeud == racine) break;
    noeud = noeud.Suivant();
  }
  return true;
}

IXMLNode Racine(const IXMLDocument& ADocument) {
  IXMLNode racine;
  TXmlDonnees::GetRacine(ADocument, racine);
  return racine;
}

// The test-data tool: the documents of a session numbered by request, with
// the list of requests in "test.txt" (which must exist to be appended to).
void SauverOutilDeTest(const IXMLDocument& ADocument, uint32_t ANumeroSession, bool AReponse,
                       uint32_t ANombreRequetes) {
  try {
    IXMLNode racine;
    if (TXmlDonnees::GetRacine(ADocument, racine)) return;
    const Chaine dossier = DisqueVolumeInformations::RepertoireApplication() + kDossierOutilDeTest;
    const Chaine nom = UIntToStr(ANumeroSession) + u"_" + UIntToStr(ANombreRequetes) + u"_";
    ADocument.SauverFichier(dossier + nom + u"_" + (AReponse ? u"test_Reponse" : u"test") + u".xml");
    if (AReponse) return;
    // Appended to, never created.
    TFileStream liste(dossier + u"test.txt", TFileStream::fmOpenWrite);
    liste.Seek(0, TSeekOrigin::soEnd);
    const std::string ligne = VersUtf8(nom.substr(0, nom.size() - 1)) + "\r\n";
    liste.WriteBuffer(ligne.data(), static_cast<int32_t>(ligne.size()));
  } catch (const std::exception&) {
    // A debugging aid: its failures never touch the request.
  }
}

// The stopwatch's elapsed time as the browser shows it.
Chaine DureeChrono(TChronometre& AChrono) {
  AChrono.Arreter();
  return AChrono.FormaterDuree(AChrono.CompteurFin() - AChrono.CompteurDebut());
}

}  // namespace

Objet_SessionutilisateurXML::Objet_SessionutilisateurXML(const Chaine& ANumeroSession, const Chaine& ACleAES,
                                                         const Chaine& AChallenge, TRegistreRequetesCourant ARegistre)
    : FRegistre(std::move(ARegistre)),
      Challenge(AChallenge),
      CleAES(ACleAES),
      FDateDePremiereOperation(Now()),
      FDateDeDerniereOperation(FDateDePremiereOperation),
      FGenreEspace(Espace_Commun),
      NumeroDeSession(_THttpChaine::StringToCardinal(ANumeroSession)),
      FChiffreur(std::make_unique<TChiffreurNumeroRessource>()),
      FListesProfesseur(std::make_unique<TListesOngletsProfesseur>()),
      FPartSaisies(std::make_unique<TPartSaisiesSession>()) {
  FOngletsAutorises.Inclure(Onglet_General_Racine);
}

Objet_SessionutilisateurXML::~Objet_SessionutilisateurXML() = default;

void Objet_SessionutilisateurXML::Sauver(const IXMLDocument& ADocument, bool AReponse) const {
  if (!GOptionsApplicationServeurHttp.Debug) return;
  TXmlDonnees::Sauver(ADocument, DisqueVolumeInformations::RepertoireApplication() + kDossierRequetes);
  if (GOptionsApplicationServeurHttp.TestServeurHTTP_Enregistrement)
    SauverOutilDeTest(ADocument, NumeroDeSession, AReponse, FNombreRequetes);
}

void Objet_SessionutilisateurXML::Execute(typeEvenementAccesSurSite& AEvenement, const Chaine& ANomFonction,
                                          Chaine& AReponse, const TCallBackChiffrementUrl& ACallBack,
                                          TypeHttpErreurRequete& AErreur, const Chaine& AIdentifiantCAS,
                                          bool AAuthentificationCAS, const Chaine& AIDSaisie,
                                          const Chaine& AParametre) {
  ++FNombreRequetes;
  AReponse.clear();
  // The inputs this request queues are charged to the session's share.
  const TGardePartSaisies gardePart(FPartSaisies.get());
  // The requests of the spaces read the published base, number 0.
  Stockage::TGardeBaseCourante garde(kNumeroBasePubliee);
  TGestionnaireRequetesHttp* registre = FRegistre ? FRegistre() : nullptr;
  if (PremiereRequete) {
    PremiereRequete = false;
    AEvenement = E_A_AccesSurPagePublique;
    if (ANomFonction != u"FonctionParametres") return;
    FAuthentificationCAS = AAuthentificationCAS;
    const IXMLDocument reponse = DocumentReponse(ANomFonction);
    const IXMLDocument requete = DocumentDeRequete(AParametre, ANomFonction);
    if (registre)
      if (auto* parametres = dynamic_cast<TRequeteHttpParametres*>(registre->GetRequete(ANomFonction).get()))
        parametres->Traiter(Racine(reponse), Racine(requete), FGenreEspace);
    ChiffrerNumerosRessources(reponse);
    AReponse = TXmlDonnees::Str(reponse);
    FDateDePremiereOperation = Now();
    FDateDeDerniereOperation = FDateDePremiereOperation;
    return;
  }
  // Whole hours since the parameters request: the 25th ends the session,
  // this request still being served.
  if (SecondesEntre(Now(), FDateDePremiereOperation) / 3600 > kHeuresMaxSession) FLaSessionUtilisateurAExpire = true;
  FDateDeDerniereOperation = Now();

  if (!FEstAuthentifie) {
    ExecuterAvantAuthentification(registre, AEvenement, ANomFonction, AReponse, ACallBack, AErreur, AIdentifiantCAS,
                                  AParametre);
    return;
  }
  AEvenement = E_A_AccesSurPagePriveAutorise;
  if (ANomFonction == u"VerificationCoheranceFichiers") {
    AReponse = AParametre;
    Chaine nom = AParametre;
    const size_t separateur = nom.find_last_of(u"/\\");
    if (separateur != Chaine::npos) nom.erase(0, separateur + 1);
    if (!FTransfertEnCours || nom != FFichierAnnonce) AErreur = HttpErreurRequete_PieceJointeRefuse;
    return;
  }
  if (registre && registre->EspaceAutorise(ANomFonction, FGenreEspace) &&
      registre->OngletAutorise(ANomFonction, FOngletsAutorises)) {
    Dispatcher(*registre, ANomFonction, AReponse, ACallBack, AErreur, AIDSaisie, AParametre);
  } else {
    const IXMLDocument reponse = DocumentReponse(u"Erreur");
    const TXmlUtilitaireProduit utilitaire;
    utilitaire.CreerNoeud(Racine(reponse), u"Erreur", HttpErreurRequete_AccesRefuse, u"");
    AReponse = TXmlDonnees::Str(reponse);
    AErreur = HttpErreurRequete_AccesRefuse;
  }
  if (ANomFonction == u"SaisieDeconnexion") FLaSessionUtilisateurAExpire = true;
}

bool Objet_SessionutilisateurXML::ServiableSurFil(const Chaine& ANomFonction) const {
  // These change the session's transfers or follow its inputs: they stay
  // with the main thread, as every input does.
  static constexpr ChaineVue kSurLeFilPrincipal[] = {u"TraitementEnCours", u"ConfirmationTransfertDeFichier",
                                                     u"AnnonceTransfertDeFichier", u"VerificationCoheranceFichiers",
                                                     u"Navigation", u"SaisieDeconnexion"};
  if (PremiereRequete || !FEstAuthentifie || FTransfertEnCours) return false;
  for (const ChaineVue nom : kSurLeFilPrincipal)
    if (ANomFonction == nom) return false;
  const Stockage::TGardeBaseCourante garde(kNumeroBasePubliee);
  TGestionnaireRequetesHttp* registre = FRegistre ? FRegistre() : nullptr;
  return registre && registre->EstUneConsultation(ANomFonction) && !registre->EstUneSaisie(ANomFonction);
}

void Objet_SessionutilisateurXML::ExecuterAvantAuthentification(
    TGestionnaireRequetesHttp* ARegistre, typeEvenementAccesSurSite& AEvenement, const Chaine& ANomFonction,
    Chaine& AReponse, const TCallBackChiffrementUrl& ACallBack, TypeHttpErreurRequete& AErreur,
    const Chaine& AIdentifiantCAS, const Chaine& AParametre) {
  const TXmlUtilitaireProduit utilitaire;
  const IXMLDocument reponse = DocumentReponse(ANomFonction);
  const IXMLNode racineReponse = Racine(reponse);
  const IXMLDocument requete = DocumentDeRequete(AParametre, ANomFonction);
  const IXMLNode racineRequete = Racine(requete);
  const auto requeteFixe = [&](ChaineVue ANom) -> IConteneurHttp* {
    return ARegistre ? ARegistre->GetRequete(Chaine(ANom)).get() : nullptr;
  };

  if (ANomFonction == u"RecupererInfosConnexion") {
    TRequeteHttpConsultation* consultation = ARegistre ? ARegistre->GetConsultation(ANomFonction) : nullptr;
    if (consultation && ARegistre->RequeteAutorisee(ANomFonction, racineRequete, false, FGenreEspace,
                                                    FNumeroAccesUtilisateur))
      consultation->Executer(racineReponse, racineRequete, ACallBack, NumeroDeSession, FNumeroAccesUtilisateur,
                             FGenreEspace);
    AReponse = TXmlDonnees::Str(reponse);
    return;
  }
  if (ANomFonction == u"Identification") {
    FEstIdentifie = false;
    FIdentifiant.clear();
    utilitaire.GetString(FIdentifiant, racineRequete, u"Identifiant");
    // Each answer lets its reader try passwords offline: the blacklist
    // bounds how many a login or a client gets.
    if (FClient && !FClient->AutoriserIdentification(FIdentifiant)) {
      FNumeroAccesUtilisateur = 0;
      NumeroConnexionENT_ = 0;
      FIdentAccesUtilisateur = 0;
      AEvenement = E_A_IdentificationRefuse;
      AErreur = HttpErreurRequete_Identification;
      AReponse = TXmlDonnees::Str(reponse);
      return;
    }
    // Every identification is answered with a challenge no earlier one was:
    // a challenge deciphered under one login's password must prove nothing
    // once the session names another login.
    if (FChallengeServi) Challenge = TCryptageInternet::GenererAleas(cLongueurChallenge);
    FChallengeServi = true;
    auto* identification = dynamic_cast<TRequeteHttpIdentification*>(requeteFixe(ANomFonction));
    FEstIdentifie = identification &&
                    identification->Identifier(racineReponse, racineRequete, AIdentifiantCAS, FAuthentificationCAS,
                                               NumeroConnexionENT_, FNumeroAccesUtilisateur, Challenge, FGenreEspace);
    FIdentAccesUtilisateur = 0;
    if (FEstIdentifie) {
      AEvenement = E_A_IdentificationAccepte;
    } else {
      AEvenement = E_A_IdentificationRefuse;
      AErreur = HttpErreurRequete_Identification;
    }
    AReponse = TXmlDonnees::Str(reponse);
    return;
  }
  if (ANomFonction == u"Authentification" && FEstIdentifie) {
    FEstAuthentifie = false;
    TChronometre chrono(ANomFonction);
    chrono.Demarrer();
    auto* authentification = dynamic_cast<TRequeteHttpAuthentification*>(requeteFixe(ANomFonction));
    FEstAuthentifie = authentification && authentification->Authentifier(
                                              racineReponse, racineRequete, FOngletsAutorises, FAuthentificationCAS,
                                              NumeroConnexionENT_, FNumeroAccesUtilisateur, CleAES, Challenge,
                                              FGenreEspace);
    if (ARegistre) FIdentAccesUtilisateur = IdentUtilisateur(*ARegistre);
    if (FEstAuthentifie) {
      // The teacher's lists are read before their numbers become tokens.
      if (EspaceDesEnseignants(FGenreEspace) && ARegistre)
        FListesProfesseur->Lire(TRequeteHttpAuthentification::NoeudListesProfesseur(racineReponse),
                                *ARegistre->XmlDonnee());
      FPartSaisies->DefinirUtilisateur(THttpRessource::GetGenreUtilisateurDEspace(FGenreEspace),
                                       FNumeroAccesUtilisateur);
      authentification->EnregistrerConnexion(requete, FGenreEspace, FNumeroAccesUtilisateur);
      if (FClient) FClient->SignalerAuthentificationAcceptee(FIdentifiant);
      AEvenement = E_A_AuthentificationAccepte;
    } else {
      AEvenement = E_A_AuthentificationRefuse;
      AErreur = HttpErreurRequete_Authentification;
      // Only a challenge not proven ("Acces" G = 1) is a wrong password,
      // which counts against the login; the other refusals come after a
      // proven one.
      uint32_t acces = 0;
      if (FClient) {
        if (utilitaire.GetCardinalAttribut(acces, racineReponse, u"Acces", u"G") && acces == 1)
          FClient->SignalerAuthentificationRefusee(FIdentifiant);
        else
          FClient->SignalerAuthentificationAcceptee(FIdentifiant);
      }
    }
    utilitaire.CreerString(racineReponse, u"Chrono", DureeChrono(chrono));
    ChiffrerNumerosRessources(reponse);
    AReponse = TXmlDonnees::Str(reponse);
    return;
  }
  utilitaire.CreerNoeud(racineReponse, u"Acces", 1, u"");
  AErreur = HttpErreurRequete_Identification;
  AReponse = TXmlDonnees::Str(reponse);
}

void Objet_SessionutilisateurXML::Dispatcher(TGestionnaireRequetesHttp& ARegistre, const Chaine& ANomFonction,
                                             Chaine& AReponse, const TCallBackChiffrementUrl& ACallBack,
                                             TypeHttpErreurRequete& AErreur, const Chaine& AIDSaisie,
                                             const Chaine& AParametre) {
  TChronometre chrono(ANomFonction);
  chrono.Demarrer();
  const TXmlUtilitaireProduit utilitaire;
  const IXMLDocument reponse = DocumentReponse(ANomFonction);
  const IXMLNode racineReponse = Racine(reponse);
  const IXMLDocument requete = DocumentDeRequete(AParametre, ANomFonction);
  const IXMLNode racineRequete = Racine(requete);
  Sauver(requete, false);

  // Tokens are read back before any check looks at a number.
  if (!DechiffrerNumerosRessources(requete)) AErreur = HttpErreurRequete_ChiffrementRessourceIncorrect;
  uint32_t requeteId = 0;
  bool autorisee =
      ARegistre.RequeteAutorisee(ANomFonction, racineRequete, true, FGenreEspace, FNumeroAccesUtilisateur);
  if (autorisee && EspaceDesEnseignants(FGenreEspace) &&
      (ARegistre.EstUneConsultation(ANomFonction) || ARegistre.EstUneSaisie(ANomFonction)))
    autorisee = ListesAutorisent(ARegistre, ANomFonction, racineRequete);
  // The progress of an input is told to the session that queued it only:
  // the ids are a counter any other session could name, and the first poll
  // takes the result away.
  if (autorisee && ANomFonction == u"TraitementEnCours") autorisee = TraitementsDeLaSession(racineRequete);
  if (autorisee) {
    if (ANomFonction == u"AnnonceTransfertDeFichier") {
      FFichierAnnonce.clear();
      if (auto* annonce = dynamic_cast<TRequeteHttpAnnonceTransfertDeFichier*>(ARegistre.GetRequete(ANomFonction).get()))
        FTransfertEnCours = annonce->Verifier(racineReponse, racineRequete, FFichierAnnonce, FGenreEspace,
                                              FNumeroAccesUtilisateur);
    } else if (ANomFonction == u"ConfirmationTransfertDeFichier") {
      if (TRequeteHttpConsultation* consultation = ARegistre.GetConsultation(ANomFonction))
        consultation->Executer(racineReponse, racineRequete, ACallBack, NumeroDeSession, FNumeroAccesUtilisateur,
                               FGenreEspace);
      FTransfertEnCours = false;
      FFichierAnnonce.clear();
    } else if (FTransfertEnCours) {
      // Nothing else runs while a file is on its way.
    } else if (ANomFonction == u"Navigation") {
      ++FNombreChangementOnglet;
      uint32_t ignore = 0;
      if (ARegistre.EstUneSaisie(ANomFonction))
        ARegistre.ExecuterSaisie(ANomFonction, requete, ignore, Chaine(), FNumeroAccesUtilisateur, FGenreEspace,
                                 racineReponse);
    } else if (TRequeteHttpConsultation* consultation = ARegistre.GetConsultation(ANomFonction)) {
      consultation->Executer(racineReponse, racineRequete, ACallBack, NumeroDeSession, FNumeroAccesUtilisateur,
                             FGenreEspace);
      // A poll answered without the id: the result was delivered, or the
      // ring no longer holds the input.
      if (ANomFonction == u"TraitementEnCours" && !utilitaire.Existe(racineReponse, u"Traitement"))
        OublierTraitements(racineRequete);
    } else if (ARegistre.EstUneSaisie(ANomFonction)) {
      ARegistre.ExecuterSaisie(ANomFonction, requete, requeteId, AIDSaisie, FNumeroAccesUtilisateur, FGenreEspace,
                               racineReponse);
    }
  }
  ChiffrerNumerosRessources(reponse);
  if (requeteId != 0) {
    utilitaire.CreerNoeud(racineReponse, u"Traitement", static_cast<int32_t>(requeteId), u"");
    RetenirTraitement(requeteId);
  }
  utilitaire.CreerString(racineReponse, u"Chrono", DureeChrono(chrono));
  Sauver(reponse, true);
  AReponse = TXmlDonnees::Str(reponse);
}

bool Objet_SessionutilisateurXML::ListesAutorisent(TGestionnaireRequetesHttp& ARegistre, const Chaine& ANomFonction,
                                                   const IXMLNode& ARacine) const {
  const TXmlDonnee& xml = *ARegistre.XmlDonnee();
  if (!TListesOngletsProfesseur::NommeDesLignes(ARacine, xml)) return true;
  // The tab that selects the lists must be one of the function's tabs that
  // the session may open; any other leaves no list to reach a row with.
  std::optional<TypeGenreOngletInternet> onglet;
  const TXmlUtilitaireProduit utilitaire;
  IXMLNode signature;
  uint32_t lu = 0;
  if (utilitaire.GetNoeud(signature, ARacine, u"_Signature_") && utilitaire.GetGenre(lu, signature, u"Onglet") &&
      lu <= Onglet_Affectation_Progression) {
    const auto genre = static_cast<TypeGenreOngletInternet>(lu);
    if (FOngletsAutorises.Contient(genre) && ARegistre.OngletAutorise(ANomFonction, TypeGenresOngletInternet{genre}))
      onglet = genre;
  }
  return FListesProfesseur->Autorise(ARacine, onglet, xml, *ARegistre.BaseXiVlm());
}

bool Objet_SessionutilisateurXML::TraitementsDeLaSession(const IXMLNode& ARacine) const {
  const TXmlUtilitaireProduit utilitaire;
  for (const IXMLNode& enfant : ARacine.Enfants()) {
    if (!enfant.EstElement() || enfant.NomNoeud() != u"Traitement") continue;
    uint32_t requeteId = 0;
    if (!utilitaire.GetGenre(requeteId, enfant, u"") || !FTraitements.contains(requeteId)) return false;
  }
  return true;
}

void Objet_SessionutilisateurXML::RetenirTraitement(uint32_t ARequeteId) {
  // The input ring holds fewer inputs than this; the oldest ids go first.
  if (FTraitements.size() >= kTraitementsRetenusMax) FTraitements.erase(FTraitements.begin());
  FTraitements.insert(ARequeteId);
}

void Objet_SessionutilisateurXML::OublierTraitements(const IXMLNode& ARacine) {
  const TXmlUtilitaireProduit utilitaire;
  for (const IXMLNode& enfant : ARacine.Enfants()) {
    uint32_t requeteId = 0;
    if (enfant.EstElement() && enfant.NomNoeud() == u"Traitement" && utilitaire.GetGenre(requeteId, enfant, u""))
      FTraitements.erase(requeteId);
  }
}

uint32_t Objet_SessionutilisateurXML::IdentUtilisateur(TGestionnaireRequetesHttp& ARegistre) const {
  TBaseXiVlm& base = *ARegistre.BaseXiVlm();
  TXiClientServeur_* table = nullptr;
  switch (FGenreEspace) {
    case Espace_Professeur:
    case Mobile_Professeur:
      table = base.XiProfesseur();
      break;
    case Espace_Parent:
    case Mobile_Parent:
      table = base.XiResponsable();
      break;
    case Espace_Eleve:
    case Mobile_Eleve:
      table = base.XiEleve();
      break;
    case Espace_Entreprise:
      table = base.XiMaitreDeStage();
      break;
    case Espace_Academie:
      table = base.XiInspecteurPedagogique();
      break;
    case Espace_Etablissement:
      table = base.XiPersonnel();
      break;
    default:
      return 0;
  }
  return table ? table->GetIdentDeNumero(FNumeroAccesUtilisateur) : 0;
}

void Objet_SessionutilisateurXML::ChiffrerNumerosRessources(const IXMLDocument& ADocument) {
  if (!GOptionsApplicationServeurHttp.ChiffrementNumeroRessource) return;
  PourChaqueElementAvecN(ADocument, [this](const IXMLNode& ANoeud, const Chaine& AValeur) {
    int64_t numero = 0;
    if (TryStrToInt64(AValeur, numero) && numero != 0)
      ANoeud.EcrireAttribut(u"N", FChiffreur->Chiffrer(static_cast<uint32_t>(numero)));
    return true;
  });
}

bool Objet_SessionutilisateurXML::DechiffrerNumerosRessources(const IXMLDocument& ADocument) {
  if (!GOptionsApplicationServeurHttp.ChiffrementNumeroRessource) return true;
  return PourChaqueElementAvecN(ADocument, [this](const IXMLNode& ANoeud, const Chaine& AJeton) {
    if (AJeton == u"0" || (!AJeton.empty() && AJeton[0] == u'-')) return true;
    uint32_t numero = 0;
    const TypeDechiffrementNumeroRessource resultat = FChiffreur->Dechiffrer(AJeton, numero);
    if (resultat == TypeDechiffrementNumeroRessource::Correct) {
      ANoeud.EcrireAttribut(u"N", UIntToStr(numero));
      return true;
    }
    if (resultat == TypeDechiffrementNumeroRessource::NonHexadecimal) FLaSessionUtilisateurAExpire = true;
    ANoeud.EcrireAttribut(u"N", u"0");
    return false;
  });
}

uint32_t Objet_SessionutilisateurXML::DeChiffrementNumeroRessource(const Chaine& AJeton,
                                                                   TypeHttpErreurRequete& AErreur) {
  if (!GOptionsApplicationServeurHttp.ChiffrementNumeroRessource) return _THttpChaine::StringToCardinal(AJeton);
  if (AJeton == u"0" || (!AJeton.empty() && AJeton[0] == u'-')) return 0;
  uint32_t numero = 0;
  const TypeDechiffrementNumeroRessource resultat = FChiffreur->Dechiffrer(AJeton, numero);
  if (resultat == TypeDechiffrementNumeroRessource::Correct) return numero;
  if (resultat == TypeDechiffrementNumeroRessource::NonHexadecimal) FLaSessionUtilisateurAExpire = true;
  AErreur = HttpErreurRequete_ChiffrementRessourceIncorrect;
  return 0;
}

Chaine Objet_SessionutilisateurXML::RenvoyerNomEspace() const {
  switch (FGenreEspace) {
    case Espace_Professeur:
      return u"Professeur";
    case Espace_Parent:
      return u"Parent";
    case Espace_Eleve:
      return u"Eleve";
    case Espace_Entreprise:
      return u"Entreprise";
    case Espace_Academie:
      return u"Academie";
    case Mobile_Eleve:
      return u"MobileEleve";
    case Mobile_Parent:
      return u"MobileParent";
    case Mobile_Professeur:
      return u"MobileProfesseur";
    case Espace_Etablissement:
      return u"VieScolaire";
    default:
      return Chaine();
  }
}

Chaine Objet_SessionutilisateurXML::RenvoyerNomUtilisateur() const {
  if (FNumeroAccesUtilisateur == 0) return Chaine();
  TGestionnaireRequetesHttp* registre = FRegistre ? FRegistre() : nullptr;
  const uint32_t n = FNumeroAccesUtilisateur;
  Chaine nom;
  try {
    switch (FGenreEspace) {
      case Espace_Professeur:
      case Mobile_Professeur:
        nom = TProfesseur::StrProfesseur(n, false, true);
        break;
      case Espace_Parent:
      case Mobile_Parent:
        nom = TChaineResponsable::StrNomEtPrenoms(n, MNP_Nom_PremierPrenomFormatte, false);
        break;
      case Espace_Eleve:
      case Mobile_Eleve: {
        const TDateTime aujourdhui = Date();
        nom = VlmEleve::StrClassesEleve(n, aujourdhui, aujourdhui) + u" - " +
              VlmEleve::StrNomEleve(n, MNP_Nom_PremierPrenomFormatte);
        break;
      }
      case Espace_Entreprise:
        nom = TChaineMaitreDeStage::StrNomEtPrenoms(n, MNP_Nom_PremierPrenomFormatte, false);
        break;
      case Espace_Academie:
        if (registre) nom = registre->XmlDonnee()->FInspecteurPedagogique->StrLibelle(n);
        break;
      case Espace_Etablissement:
        if (registre) nom = registre->XmlDonnee()->FPersonnel->StrLibelle(n);
        break;
      default:
        return Chaine();
    }
  } catch (const std::exception&) {
    // A user deleted since the login keeps an empty name in the lists.
    nom.clear();
  }
  if (FGenreEspace == Mobile_Eleve || FGenreEspace == Mobile_Parent || FGenreEspace == Mobile_Professeur)
    nom += u" (Mobile)";
  return nom;
}

TFabriqueSessionUtilisateurXML::TFabriqueSessionUtilisateurXML()
    : FRegistre([]() { return TGestionnaireRequetesHttp::DeBaseCourante(); }) {}

std::unique_ptr<ISessionUtilisateurXML> TFabriqueSessionUtilisateurXML::Creer(const Chaine& ANumeroSession,
                                                                               const Chaine& ACleAES,
                                                                               const Chaine& AChallenge) {
  return std::make_unique<Objet_SessionutilisateurXML>(ANumeroSession, ACleAES, AChallenge, FRegistre);
}
