#include "http/confighttp/FrameConfigHttp.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "http/RessourcesServeurHttp.h"
#include "http/confighttp/ConsoleConfigHttp.h"
#include "http/confighttp/ProxyConfigHttp.h"
#include "platform/Crypto.h"
#include "http/confighttp/RessourcesConfigHttp.h"
#include "platform/BoucleMessages.h"
#include "platform/CertificatsX509.h"
#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/CodesErreurWindows.h"
#include "platform/Conversions.h"
#include "platform/Environnement.h"
#include "platform/ErreurSysteme.h"
#include "platform/Format.h"
#include "platform/MagasinCertificats.h"

const TGUID cAppIdServeurHttp = StringToGUID(u"{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}");
const char16_t* const cSddlReservationParDefaut = u"D:(A;;GX;;;BU)";

namespace {

constexpr uint16_t kToucheF5 = 116;
// The system's code for a password that does not open a PKCS #12 file.
constexpr int32_t kErreurMotDePasseIncorrect = 86;
const char16_t* const kMagasinPersonnel = u"MY";

EExceptionConfigurationHttp ErreurImportation(int32_t ACode, const Chaine& ATexte) {
  return EExceptionConfigurationHttp(Format(LoadResString(rsEchecImportation), {ACode, ATexte}), ACode);
}

// The whole file; false with the system's reason in GetLastError().
bool LireFichierEntier(const Chaine& ANom, std::string& AOctets) {
  errno = 0;
  std::ifstream fichier(CheminNatif(ANom), std::ios::binary);
  if (fichier) {
    AOctets.assign(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
    if (!fichier.bad()) return true;
  }
  SetLastError(errno != 0 ? errno : EIO);
  return false;
}

Chaine ValeurOuVide(const Chaine& AValeur) { return AValeur.empty() ? LoadResString(rsVide) : AValeur; }

// The first environment variable of the list that is set and not empty.
Chaine PremiereVariable(const TEnvironnementConfigHttp& AEnvironnement, std::initializer_list<const char16_t*> ANoms) {
  for (const char16_t* nom : ANoms) {
    Chaine valeur;
    if (AEnvironnement.Variable && AEnvironnement.Variable(nom, valeur) && !valeur.empty()) return valeur;
  }
  return Chaine();
}

// "commande reste": the first word, and the rest trimmed.
void Decouper(const Chaine& ALigne, Chaine& ACommande, Chaine& AReste) {
  const Chaine ligne = Trim(ALigne);
  const size_t blanc = ligne.find_first_of(u" \t");
  ACommande = ligne.substr(0, blanc);
  AReste = blanc == Chaine::npos ? Chaine() : Trim(ligne.substr(blanc));
}

bool LirePort(const Chaine& ATexte, Chaine& APort) {
  uint16_t port = 0;
  if (!LireNumeroPort(ATexte, port)) return false;
  APort = IntToStr(port);
  return true;
}

// The descriptions of the file dialog's filter ("a|*.x|b|*.y" -> "a, b").
Chaine DescriptionsFiltre(const Chaine& AFiltre) {
  Chaine resultat;
  size_t debut = 0;
  bool description = true;
  while (debut <= AFiltre.size()) {
    size_t fin = AFiltre.find(u'|', debut);
    if (fin == Chaine::npos) fin = AFiltre.size();
    if (description) resultat += (resultat.empty() ? Chaine() : Chaine(u", ")) + AFiltre.substr(debut, fin - debut);
    description = !description;
    debut = fin + 1;
  }
  return resultat;
}

}  // namespace

TEnvironnementConfigHttp TEnvironnementConfigHttp::Machine() {
  TEnvironnementConfigHttp environnement;
  environnement.EstAdministrateur = EstAdministrateurWindows;
  environnement.Familles = FamillesAdressesIPLocales;
  environnement.Variable = LireVariableEnvironnement;
  return environnement;
}

TFrameConfigHttp::TFrameConfigHttp(TConsoleConfigHttp& AConsole, TEnvironnementConfigHttp AEnvironnement)
    : FConsole(AConsole), FEnvironnement(std::move(AEnvironnement)), FVivante(std::make_shared<bool>(true)) {
  FEstAdministrateur = FEnvironnement.EstAdministrateur && FEnvironnement.EstAdministrateur();
  FAdminConfigHttp = std::make_unique<TAdminConfigHttp>();
  const TFamillesAdressesIP familles = FEnvironnement.Familles ? FEnvironnement.Familles() : TFamillesAdressesIP();
  FIPv4 = familles.IPv4;
  FIPv6 = familles.IPv6;
  if (FIPv4 && FIPv6)
    FCaptionBtnCreerLiaisons = LoadResString(rsBoutonLiaisonsIPv4EtIPv6);
  else if (FIPv4)
    FCaptionBtnCreerLiaisons = LoadResString(rsBoutonLiaisonIPv4);
  else if (FIPv6)
    FCaptionBtnCreerLiaisons = LoadResString(rsBoutonLiaisonIPv6);
  else
    throw Exception(LoadResString(rsAucunProtocoleIP));
  FTitresColonnes[0] = LoadResString(rsColonnePrefixeUrl);
  FTitresColonnes[1] = LoadResString(rsColonneDroitsReservation);
  FTitresColonnes[2] = LoadResString(rsColonneMasqueReseau);
  FTitresColonnes[3] = LoadResString(rsColonneCertificat);
  if (!FEstAdministrateur) FConsole.Informer(LoadResString(rsNonAdministrateur));
  Actualiser();
}

TFrameConfigHttp::~TFrameConfigHttp() {
  *FVivante = false;
  EffacerSecret(FMotDePasse);
}

void TFrameConfigHttp::Ecrire(const Chaine& ATexte) { FConsole.Ecrire(ATexte); }

void TFrameConfigHttp::Actualiser() {
  FReservations = FAdminConfigHttp->ListerReservationsUrl();
  std::vector<Chaine> droits;
  // No SDDL is ever read back here: the rights are the reservation's text.
  for (const TypeReservationUrl& reservation : FReservations) droits.push_back(reservation.Sddl);
  FDroits = std::move(droits);
  FLiaisons = FAdminConfigHttp->ListerLiaisonsCertificats();
  FReservationSelectionnee = -1;
  try {
    const TProxyHttp proxy = ProxyConfigHttp::Lire();
    FGroupeProxyActif = true;
    FProxyDefini = proxy.Defini;
    FAccesDirect = proxy.Defini && proxy.AccesDirect;
    FProxy = proxy.Serveur;
    FProxyBypass = proxy.Exceptions;
  } catch (const EExceptionConfigurationHttp& E) {
    FGroupeProxyActif = false;
    FErreurProxy = E.Message();
  }
  FIEProxy = PremiereVariable(FEnvironnement, {u"https_proxy", u"HTTPS_PROXY", u"http_proxy"});
  FIEProxyBypass = PremiereVariable(FEnvironnement, {u"no_proxy", u"NO_PROXY"});
  EcrireOnglets();
  if (OnActualise) OnActualise();
}

void TFrameConfigHttp::ImporterCertificats(const Chaine& ANomFichier, const Chaine& AMotDePasse) {
  FNomFichier = ANomFichier;
  FMotDePasse = AMotDePasse;
  ImporterPuisEffacerMotDePasse();
}

void TFrameConfigHttp::ImporterPuisEffacerMotDePasse() {
  try {
    BtnImporterCertificatsClick();
  } catch (...) {
    EffacerSecret(FMotDePasse);
    throw;
  }
  EffacerSecret(FMotDePasse);
}

bool TFrameConfigHttp::SetPortIp(const Chaine& APort) { return LirePort(APort, FPortIp); }

void TFrameConfigHttp::EcrireOnglets() {
  Ecrire(u"== " + LoadResString(rsOngletReservations) + u" ==");
  Ecrire(LoadResString(rsExplicationReservations));
  Ecrire(LoadResString(rsConfigHttpReservationsIndisponibles));
  Ecrire(FTitresColonnes[0] + u" | " + FTitresColonnes[1]);
  if (FEstAdministrateur) Ecrire(u"  " + LoadResString(rsLibelleCreationReservation));
  for (size_t i = 0; i < FReservations.size(); ++i)
    Ecrire(u"  " + FReservations[i].PrefixeUrl + u" | " + FDroits[i]);

  Ecrire(u"== " + LoadResString(rsOngletLiaisons) + u" ==");
  Ecrire(LoadResString(rsExplicationLiaisons));
  Ecrire(LoadResString(rsGroupeImport));
  Ecrire(u"  " + LoadResString(rsLibelleNomFichier) + u" " + FNomFichier);
  Ecrire(u"  [" + LoadResString(rsBoutonParcourir) + u"] " + DescriptionsFiltre(LoadResString(rsFiltreFichiersCertificats)));
  Ecrire(u"  " + LoadResString(rsLibelleMotDePasse));
  Ecrire(u"  [" + LoadResString(rsBoutonImporter) + u"] importer <fichier>");
  Ecrire(LoadResString(rsGroupeCreation));
  Ecrire(u"  " + LoadResString(rsLibellePortIp) + u" " + FPortIp);
  Ecrire(u"  [" + FCaptionBtnCreerLiaisons + u"] lier <empreinte> [<port>]");
  Ecrire(FTitresColonnes[2] + u" | " + FTitresColonnes[3]);
  for (size_t i = 0; i < FLiaisons.size(); ++i)
    Ecrire(u"  " + IntToStr(static_cast<int32_t>(i + 1)) + u". " + FLiaisons[i].MasqueReseau + u" | " +
           FLiaisons[i].NomCertificat);

  Ecrire(u"== " + LoadResString(rsOngletProxy) + u" ==");
  Ecrire(LoadResString(rsExplicationProxy));
  if (!FGroupeProxyActif) {
    Ecrire(LoadResString(rsGroupeProxyWinHttp) + u" : " + FErreurProxy);
  } else {
    Ecrire(LoadResString(rsGroupeProxyWinHttp));
    if (!FProxyDefini) Ecrire(u"  " + LoadResString(rsProxyNonDefini));
    Ecrire(Chaine(FAccesDirect ? u"  [x] " : u"  [ ] ") + LoadResString(rsAccesDirect));
    Ecrire(u"  " + LoadResString(rsLibelleServeurProxy) + u" " + FProxy);
    Ecrire(u"  " + LoadResString(rsLibelleExceptionsProxy) + u" " + FProxyBypass);
    Ecrire(u"  [" + LoadResString(rsBoutonEnregistrerProxy) + u"] proxy direct | proxy <serveur> [<exceptions>]");
  }
  Ecrire(LoadResString(rsGroupeProxyWinINet));
  Ecrire(u"  " + LoadResString(rsLibelleDetectionAutomatique) + u" " + LoadResString(rsNon));
  Ecrire(u"  " + LoadResString(rsLibelleUrlConfigurationAutomatique) + u" " + LoadResString(rsVide));
  Ecrire(u"  " + LoadResString(rsLibelleServeurProxy) + u" " + ValeurOuVide(FIEProxy));
  Ecrire(u"  " + LoadResString(rsLibelleExceptionsProxy) + u" " + ValeurOuVide(FIEProxyBypass));
  Ecrire(LoadResString(rsCommandesDisponibles));
}

void TFrameConfigHttp::DefinirUrlAReserver(const Chaine& AUrl) {
  FUrlAReserver = AUrl;
  std::weak_ptr<bool> vivante = FVivante;
  PosterSurThreadPrincipal([this, vivante] {
    const auto encore = vivante.lock();
    if (encore && *encore) SurReservationDemandee();
  });
}

void TFrameConfigHttp::SurReservationDemandee() {
  if (!SelectionnerReservation(FUrlAReserver) && FEstAdministrateur) {
    TypeReservationUrl reservation;
    reservation.PrefixeUrl = FUrlAReserver;
    reservation.Sddl = cSddlReservationParDefaut;
    ReserverUrl(reservation);
  }
}

bool TFrameConfigHttp::ChangerPuisActualiser(const std::function<void()>& AChangement) {
  try {
    AChangement();
  } catch (const Exception& E) {
    Actualiser();
    FConsole.Informer(E.Message());
    return false;
  }
  Actualiser();
  return true;
}

void TFrameConfigHttp::ReserverUrl(const TypeReservationUrl& AReservation) {
  if (!ChangerPuisActualiser([&] { FAdminConfigHttp->CreerReservation(AReservation); })) return;
  SelectionnerReservation(AReservation.PrefixeUrl);
  FConsole.Informer(Format(LoadResString(rsPrefixeReserve), {AReservation.PrefixeUrl}));
}

bool TFrameConfigHttp::SelectionnerReservation(const Chaine& APrefixe) {
  for (size_t i = 0; i < FReservations.size(); ++i) {
    if (FReservations[i].PrefixeUrl != APrefixe) continue;
    FReservationSelectionnee = static_cast<int32_t>(i);
    const TypeUrlDecomposee& url = FReservations[i].PrefixeUrlDecompose;
    if (url.Https) FPortIp = IntToStr(url.PortIp);
    return true;
  }
  return false;
}

void TFrameConfigHttp::SurToucheRelachee(uint16_t ATouche) {
  if (ATouche == kToucheF5) Actualiser();
}

void TFrameConfigHttp::ListeReservationsSurSuppression(size_t AIndex) {
  if (AIndex >= FReservations.size()) return;
  const TypeReservationUrl reservation = FReservations[AIndex];
  if (FConsole.Confirmer(Format(LoadResString(rsConfirmerSuppressionReservation), {reservation.PrefixeUrl})) &&
      ChangerPuisActualiser([&] { FAdminConfigHttp->SupprimerReservation(reservation); }))
    FConsole.Informer(Format(LoadResString(rsReservationSupprimee), {reservation.PrefixeUrl}));
}

void TFrameConfigHttp::ListeLiaisonsSurSuppression(size_t AIndex) {
  if (AIndex >= FLiaisons.size()) return;
  const TypeLiaisonCertificat liaison = FLiaisons[AIndex];
  if (FConsole.Confirmer(Format(LoadResString(rsConfirmerSuppressionLiaison), {liaison.NomCertificat})) &&
      ChangerPuisActualiser([&] { FAdminConfigHttp->SupprimerLiaisonCertificat(liaison); }))
    FConsole.Informer(Format(LoadResString(rsLiaisonSupprimee), {liaison.NomCertificat}));
}

void TFrameConfigHttp::AfficherCertificat(size_t AIndex) {
  if (AIndex >= FLiaisons.size()) return;
  const TypeLiaisonCertificat& liaison = FLiaisons[AIndex];
  const TMagasinCertificats magasin(TAdminConfigHttp::RepertoireMagasin(liaison.NomMagasin));
  TCertificatMagasin certificat;
  TDescriptionCertificat description;
  std::string pem;
  if (magasin.Existe() && magasin.Chercher(liaison.HashCertificat, certificat) &&
      LireFichierEntier(certificat.FichierCertificat, pem) && DecrireCertificat(pem, description)) {
    Ecrire(Format(LoadResString(rsDescriptionSujet), {description.Sujet}));
    Ecrire(Format(LoadResString(rsDescriptionEmetteur), {description.Emetteur}));
    Ecrire(Format(LoadResString(rsDescriptionValidite), {description.DebutValidite, description.FinValidite}));
    Ecrire(Format(LoadResString(rsDescriptionEmpreinte), {EmpreinteEnHexa(description.Empreinte)}));
    return;
  }
  FConsole.Informer(Format(LoadResString(rsCertificatIntrouvableMagasin),
                           {EmpreinteEnHexa(liaison.HashCertificat), liaison.NomMagasin}));
}

void TFrameConfigHttp::BtnImporterCertificatsClick() {
  std::string octets;
  if (!LireFichierEntier(FNomFichier, octets)) {
    const int32_t code = GetLastError();
    throw ErreurImportation(code, SysErrorMessage(code));
  }
  const Chaine dossier = TAdminConfigHttp::RepertoireMagasin(kMagasinPersonnel);
  if (!TAdminConfigHttp::PreparerRepertoire(dossier)) {
    const int32_t code = GetLastError();
    throw ErreurImportation(code, SysErrorMessage(code));
  }
  TMagasinCertificats magasin(dossier);
  try {
    if (EstPkcs12(octets)) {
      if (!MotDePassePkcs12Correct(octets, FMotDePasse))
        throw ErreurImportation(kErreurMotDePasseIncorrect, LoadResString(rsMotDePasseIncorrect));
      magasin.ImporterPkcs12(octets, FMotDePasse);
    } else {
      // What the PKCS #12 reader refuses as badly encoded may be one
      // certificate.
      std::string pem;
      Chaine raison;
      if (!LireCertificatX509(octets, pem, raison))
        throw ErreurImportation(ERROR_INVALID_DATA, Format(LoadResString(rsFichierNonCertificat), {raison}));
      magasin.ImporterCertificat(pem);
    }
  } catch (const ECertificatError& E) {
    throw ErreurImportation(ERROR_INVALID_DATA, E.Message());
  }
  FConsole.Informer(LoadResString(rsCertificatsImportes));
}

void TFrameConfigHttp::BtnCreerLiaisonsClick(const std::vector<uint8_t>& AEmpreinte) {
  const TMagasinCertificats magasin(TAdminConfigHttp::RepertoireMagasin(kMagasinPersonnel));
  // Where the window shows the selection dialog: a store that does not
  // open, or a certificate that is not in it, changes nothing.
  if (!magasin.Existe()) {
    FConsole.Informer(Format(LoadResString(rsMagasinAbsent), {Chaine(kMagasinPersonnel)}));
    return;
  }
  TCertificatMagasin certificat;
  if (!magasin.Chercher(AEmpreinte, certificat)) {
    FConsole.Informer(
        Format(LoadResString(rsCertificatAbsentMagasin), {EmpreinteEnHexa(AEmpreinte), Chaine(kMagasinPersonnel)}));
    return;
  }
  std::string pem;
  TDescriptionCertificat description;
  if (!LireFichierEntier(certificat.FichierCertificat, pem) || !DecrireCertificat(pem, description) ||
      !description.AuthentificationServeur) {
    FConsole.Informer(LoadResString(rsCertificatSansRoleServeur));
    return;
  }
  if (certificat.FichierCle.empty()) {
    FConsole.Informer(LoadResString(rsCertificatSansCle));
    return;
  }
  TypeLiaisonCertificat liaison;
  liaison.HashCertificat = certificat.Empreinte;
  liaison.AppId = cAppIdServeurHttp;
  const bool creees = ChangerPuisActualiser([&] {
    if (FIPv4) {
      liaison.MasqueReseau = u"0.0.0.0:" + FPortIp;
      liaison.TypeAdresse = cFamilleAdresseIPv4;
      FAdminConfigHttp->CreerLiaisonCertificat(liaison);
    }
    if (FIPv6) {
      liaison.MasqueReseau = u"[::]:" + FPortIp;
      liaison.TypeAdresse = cFamilleAdresseIPv6;
      FAdminConfigHttp->CreerLiaisonCertificat(liaison);
    }
  });
  if (creees) FConsole.Informer(LoadResString(FIPv4 && FIPv6 ? rsLiaisonsCreees : rsLiaisonCreee));
}

void TFrameConfigHttp::cbWinHttpAccesDirectClick() {
  // The proxy fields count only without direct access.
  if (FAccesDirect) {
    FProxy.clear();
    FProxyBypass.clear();
  }
}

void TFrameConfigHttp::btnModifierConfigWinHttpClick() {
  TProxyHttp proxy;
  proxy.Defini = true;
  proxy.AccesDirect = FAccesDirect;
  if (!FAccesDirect) {
    proxy.Serveur = FProxy;
    proxy.Exceptions = FProxyBypass;
  }
  try {
    ProxyConfigHttp::Enregistrer(proxy);
  } catch (const EExceptionConfigurationHttp& E) {
    FConsole.Informer(Format(LoadResString(rsEchecEnregistrementConfiguration), {E.Code(), E.Message()}));
  }
  Actualiser();
}

void TFrameConfigHttp::ListerCertificats() {
  const TMagasinCertificats magasin(TAdminConfigHttp::RepertoireMagasin(kMagasinPersonnel));
  if (!magasin.Existe()) {
    FConsole.Informer(Format(LoadResString(rsMagasinAbsent), {Chaine(kMagasinPersonnel)}));
    return;
  }
  const std::vector<TCertificatMagasin> certificats = magasin.Lister();
  if (certificats.empty()) FConsole.Informer(Format(LoadResString(rsMagasinVide), {Chaine(kMagasinPersonnel)}));
  for (const TCertificatMagasin& certificat : certificats)
    Ecrire(u"  " + EmpreinteEnHexa(certificat.Empreinte) + u" " + certificat.NomSimple +
           (certificat.FichierCle.empty() ? Chaine() : u" " + LoadResString(rsCertificatAvecCle)));
}

bool TFrameConfigHttp::CommandeAutorisee(const Chaine& ACommande) {
  if (FEstAdministrateur) return true;
  FConsole.Informer(Format(LoadResString(rsCommandeReserveeAdministrateur), {ACommande}));
  return false;
}

bool TFrameConfigHttp::LireIndexLiaison(const Chaine& ATexte, size_t& AIndex) {
  int32_t numero = 0;
  if (!TryStrToInt(ATexte, numero) || numero < 1 || static_cast<size_t>(numero) > FLiaisons.size()) {
    FConsole.Informer(Format(LoadResString(rsNumeroLiaisonIncorrect), {ATexte}));
    return false;
  }
  AIndex = static_cast<size_t>(numero - 1);
  return true;
}

bool TFrameConfigHttp::ExecuterCommande(const Chaine& ALigne) {
  Chaine commande;
  Chaine reste;
  Decouper(ALigne, commande, reste);
  size_t index = 0;
  if (commande.empty()) return true;
  if (commande == u"quitter") return false;
  if (commande == u"actualiser") {
    SurToucheRelachee(kToucheF5);
  } else if (commande == u"certificats") {
    ListerCertificats();
  } else if (commande == u"afficher" && LireIndexLiaison(reste, index)) {
    AfficherCertificat(index);
  } else if (commande == u"afficher") {
  } else if (commande == u"supprimer") {
    if (CommandeAutorisee(commande) && LireIndexLiaison(reste, index)) ListeLiaisonsSurSuppression(index);
  } else if (commande == u"importer" && !reste.empty()) {
    if (!CommandeAutorisee(commande)) return true;
    FNomFichier = reste;
    if (!FConsole.LireSecret(LoadResString(rsLibelleMotDePasse), FMotDePasse)) return true;
    ImporterPuisEffacerMotDePasse();
  } else if (commande == u"lier" && !reste.empty()) {
    if (!CommandeAutorisee(commande)) return true;
    Chaine empreinteTexte;
    Chaine portTexte;
    Decouper(reste, empreinteTexte, portTexte);
    std::vector<uint8_t> empreinte;
    Chaine port = u"443";
    if (!LireEmpreinteHexa(empreinteTexte, empreinte)) {
      FConsole.Informer(Format(LoadResString(rsEmpreinteIncorrecte), {empreinteTexte}));
    } else if (!portTexte.empty() && !LirePort(portTexte, port)) {
      FConsole.Informer(Format(LoadResString(rsPortIpIncorrect), {portTexte}));
    } else {
      FPortIp = port;
      BtnCreerLiaisonsClick(empreinte);
    }
  } else if (commande == u"proxy" && !reste.empty()) {
    if (!CommandeAutorisee(commande)) return true;
    Chaine serveur;
    Chaine exceptions;
    Decouper(reste, serveur, exceptions);
    FAccesDirect = serveur == u"direct" && exceptions.empty();
    if (!FAccesDirect) {
      FProxy = serveur;
      FProxyBypass = exceptions;
    }
    cbWinHttpAccesDirectClick();
    btnModifierConfigWinHttpClick();
  } else {
    FConsole.Informer(Format(LoadResString(rsCommandeInconnue), {Trim(ALigne)}));
    FConsole.Informer(LoadResString(rsCommandesDisponibles));
  }
  return true;
}
