#include "tools/ServeurPrincipalSimule/UtilisateursSimules.h"

#include <cstring>
#include <sstream>

#include "datacore/NetBase.h"
#include "foundation/Cryptage.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/MetaInfo.h"
#include "link/ChiffreurClientServeur.h"
#include "link/CodesOrdreReseau.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/InfosLiveEduClient.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/OctetsReseau.h"
#include "link/OrdresBaseUtilisateurs.h"
#include "link/ProxyServiceInvocable.h"
#include "link/TypesReseau.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceGestionLiveEdu.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tools/ServeurPrincipalSimule/ServeurPrincipalSimule.h"

namespace {

// The login requests as the server reads them.
constexpr TypeDeclarationOrdreReseau cDemandeIdentification{CodeDemandeIdentification, u"CM_DEMANDER_IDENTIFICATION",
                                                            73, 73};
constexpr TypeDeclarationOrdreReseau cDemandeAuthentification{CodeDemandeAuthentification,
                                                              u"CM_DEMANDER_AUTHENTIFICATION", 104, 104};
constexpr TypeDeclarationOrdreReseau cDemandeLogin{CodeDemandeLogin, u"CM_DEMANDER_LOGIN", 8, 8};
constexpr TypeDeclarationOrdreReseau cFinLogin{CodeFinLogin, u"CM_FIN_LOGIN", 0, 0};
constexpr TypeDeclarationOrdreReseau cDemandeModeExclusif{CodeDemandeModeExclusif, u"CM_DEMANDER_MODE_EXCLUSIF", 1, 1};
constexpr TypeDeclarationOrdreReseau cLiberationModeExclusif{CodeLiberationModeExclusif, u"CM_LIBERER_MODE_EXCLUSIF", 2,
                                                             2};

constexpr uint32_t cIdentProfil = 7;

bool Entier(const std::vector<std::string>& AArguments, size_t ARang, int32_t& AValeur) {
  return AArguments.size() > ARang && TryStrToInt(DepuisUtf8(AArguments[ARang]), AValeur);
}

TypeLoginCrypte LoginVide() {
  TypeLoginCrypte login{};
  login.SetLogin(u"");
  return login;
}

TypeMotDePasseCrypte MotDePasseVide() {
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.SetMotDePasse(u"");
  return motDePasse;
}

// The LiveEdu settings the server gives (method 0 of its service).
class TServiceGestionLiveEduSimule : public TObjetInterfacable, public IServiceGestionLiveEdu {
 public:
  explicit TServiceGestionLiveEduSimule(std::shared_ptr<TypeInfosLiveEdu> AInfos)
      : TObjetInterfacable(true), FInfos(std::move(AInfos)) {}
  void GetInfosLiveEdu(TypeInfosLiveEdu& AInfos) override { AInfos = *FInfos; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceGestionLiveEduSimule, IServiceGestionLiveEdu>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  std::shared_ptr<TypeInfosLiveEdu> FInfos;
};

}  // namespace

bool TUtilisateursSimules::MotDePasseAccepte(const Chaine& AMotDePasse, std::string& ARefus) {
  TypeMotDePasseCrypte essai;
  if (essai.EssayerSetMotDePasse(AMotDePasse)) return true;
  ARefus = VersUtf8(Format(LoadResString(rsMotDePasseTropLong), {TypeMotDePasseCrypte::cLongueurMax}));
  return false;
}

TUtilisateursSimules::TUtilisateursSimules(TServeurPrincipalSimule& AServeur, const Chaine& AMotDePasseSpr)
    : FServeur(AServeur), FInfosLiveEdu(std::make_shared<TypeInfosLiveEdu>()) {
  DeclarerOrdresBaseUtilisateurs();
  TCommandeChangementsInfosLiveEdu::GetMetaInfoClasse();
  CreerBase(AMotDePasseSpr);
  TServeurTcpSimule& tcp = FServeur.Tcp();
  tcp.EnregistrerOrdre(cDemandeIdentification, TypeTraitementOrdre(this, &TUtilisateursSimules::TraiterIdentification));
  tcp.EnregistrerOrdre(cDemandeAuthentification,
                       TypeTraitementOrdre(this, &TUtilisateursSimules::TraiterAuthentification));
  tcp.EnregistrerOrdre(cDemandeLogin, TypeTraitementOrdre(this, &TUtilisateursSimules::TraiterLogin));
  tcp.EnregistrerOrdre(cFinLogin, TypeTraitementOrdre(this, &TUtilisateursSimules::TraiterFinLogin));
  tcp.EnregistrerOrdre(cDemandeModeExclusif,
                       TypeTraitementOrdre(this, &TUtilisateursSimules::TraiterDemandeModeExclusif));
  tcp.EnregistrerOrdre(cLiberationModeExclusif,
                       TypeTraitementOrdre(this, &TUtilisateursSimules::TraiterLiberationModeExclusif));
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceGestionLiveEdu));
  IPtr<TServiceGestionLiveEduSimule> service(new TServiceGestionLiveEduSimule(FInfosLiveEdu));
  proxy->SetImplementation(service->CommeInterface());
  FServeur.ListePropre()->SetProxy(IServiceGestionLiveEdu::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
  FServeur.CommandesSupplementaires.push_back([this](const std::vector<std::string>& AArguments,
                                                     std::string& AReponse) { return Executer(AArguments, AReponse); });
}

TUtilisateursSimules::~TUtilisateursSimules() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
  if (FGestion) FGestion->Liberer();
}

void TUtilisateursSimules::CreerBase(const Chaine& AMotDePasseSpr) {
  FGestion = IPtr<TGestionBaseUtilisateurs>(new TGestionBaseUtilisateurs(
      IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseUTIVLMClient(2))), Chaine()));
  TSingletonDictionnaireExtensions::AjouterExtension({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
                                                     IPtr<IInterface>(FGestion->CommeInterface()));
  FGestion->Instancier();
  TBaseXiUtilisateurs* base = FGestion->GetBaseUtilisateurs();

  TypeProfilServeur profil{};
  base->ProfilsServeur()->InitialiserArticle(profil);
  profil.Ident = cIdentProfil;
  profil.Nom = u"MonoProfil";
  profil.PortTcpEcoute = u"49500";
  profil.EnService = true;
  const uint32_t numeroProfil = base->ProfilsServeur()->CreerArticle(profil);
  base->ProfilsServeur()->SetDernierIdent(cIdentProfil);

  const auto groupe = [&](const char16_t* ANom, TypeGenreAutorisation AAutorisation) {
    TypeGroupeUtilisateurs g{};
    base->GroupesUtilisateurs()->InitialiserArticle(g);
    g.Nom = ANom;
    g.Autorisations = AAutorisation;
    g.Droits.assign(32, 0xFF);
    return base->GroupesUtilisateurs()->Creer(g);
  };
  const uint32_t administration = groupe(u"Administration", GA_Admin);
  const uint32_t professeurs = groupe(u"Professeurs", GA_Consult);

  const auto utilisateur = [&](const char16_t* ANom, const char16_t* ALogin, const Chaine& AMotDePasse,
                               TypeGenreUtilisateur AGenre, uint32_t AGroupe) {
    TypeUtilisateur u{};
    base->Utilisateurs()->InitialiserArticle(u);
    u.NomUtilisateur = ANom;
    u.LoginUtilisateur.SetLogin(ALogin);
    u.MotDePasse.SetMotDePasse(AMotDePasse);
    u.GenreUtilisateur = AGenre;
    const uint32_t numero = base->Utilisateurs()->Creer(u);
    TypeAffectationUtilisateur a{};
    base->AffectationsUtilisateurs()->InitialiserArticle(a);
    a.NumeroProfilServeur = numeroProfil;
    a.NumeroGroupeUtilisateurs = AGroupe;
    a.NumeroUtilisateur = numero;
    base->AffectationsUtilisateurs()->Creer(a);
  };
  utilisateur(u"Superviseur", u"SPR", AMotDePasseSpr, GU_SuperUtilisateur, administration);
  utilisateur(u"Invité", u"INV", Chaine(), GU_Invite, administration);
  utilisateur(u"Professeur", u"PROF", u"PROF", GU_Standard, professeurs);
}

int32_t TUtilisateursSimules::Connexion(const TSockAddrIn& AAdresse) const {
  const TConnexionSimulee* connexion = FServeur.Tcp().ConnexionParAdresse(AAdresse);
  return connexion != nullptr ? connexion->Ident : 0;
}

void TUtilisateursSimules::Envoyer(int32_t AConnexion, uint32_t ACode, const std::vector<uint8_t>& AParametre) {
  TypeInfosEchange destination;
  destination.IdentConnexion = AConnexion;
  destination.Genre = GE_Unique;
  FServeur.Tcp().EnvoyerOrdre(destination, ACode, AParametre.data(), static_cast<uint32_t>(AParametre.size()));
}

void TUtilisateursSimules::Pousser(TOrdreReseau* AOrdre, int32_t AInterlocuteur) {
  AOrdre->SetReponseAttendue(false);
  const TypeOctets octets = FormesOrdre::Ecrire(AOrdre, TFSModeRequete::Classe());
  for (int32_t connexion : FServeur.Tcp().Connexions()) {
    TypeInfosEchange destination;
    destination.IdentConnexion = connexion;
    destination.Genre = GE_Unique;
    FServeur.Tcp().EnvoyerOrdreReseau(destination, AOrdre->ClassName(), 0, AInterlocuteur, octets.data(),
                                      static_cast<uint32_t>(octets.size()));
  }
}

// ---- login

TChiffreurClientServeur TUtilisateursSimules::Chiffreur(const TEtatConnexion& AEtat,
                                                        const TypeUtilisateur& AUtilisateur) const {
  if (AEtat.Invite == 0)
    return TChiffreurClientServeur(AUtilisateur.LoginUtilisateur, AUtilisateur.MotDePasse, LoginVide(),
                                   MotDePasseVide());
  TypeUtilisateur invite{};
  FGestion->GetBaseUtilisateurs()->Utilisateurs()->LireArticle(AEtat.Invite, invite);
  return TChiffreurClientServeur(invite.LoginUtilisateur, invite.MotDePasse, AUtilisateur.LoginUtilisateur,
                                 AUtilisateur.MotDePasse);
}

bool TUtilisateursSimules::TraiterIdentification(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&, uint32_t,
                                                 const uint8_t* AParametre, uint32_t ATaille) {
  const int32_t connexion = Connexion(AAdresseDistant);
  FServeur.Ecrire("RECU tcp " + std::to_string(connexion) + " CM_DEMANDER_IDENTIFICATION " + std::to_string(ATaille) +
                  " genre=" + std::to_string(AParametre[0]));
  TEtatConnexion& etat = FEtats[connexion];
  etat = TEtatConnexion();
  TBaseXiUtilisateurs* base = FGestion->GetBaseUtilisateurs();
  TDynArray<uint32_t> numeros;
  base->Utilisateurs()->GetNumerosArticles(numeros);
  TypeUtilisateur utilisateur{};
  for (int32_t i = 0; i < numeros.Length() && etat.Utilisateur == 0; ++i) {
    base->Utilisateurs()->LireArticle(numeros[i], utilisateur);
    TChiffreurClientServeur chiffreur(utilisateur.LoginUtilisateur, LoginVide());
    if (chiffreur.TryDechiffrer(AParametre + 1, static_cast<int32_t>(ATaille - 1), etat.Challenge.data(), 16))
      etat.Utilisateur = numeros[i];
  }
  // The extended login: a user's login carried under another's (the web
  // server logs in as "INV" with the supervisor "SPR").
  for (int32_t i = 0; i < numeros.Length() && etat.Utilisateur == 0; ++i) {
    TypeUtilisateur invite{};
    base->Utilisateurs()->LireArticle(numeros[i], invite);
    for (int32_t j = 0; j < numeros.Length() && etat.Utilisateur == 0; ++j) {
      if (j == i) continue;
      base->Utilisateurs()->LireArticle(numeros[j], utilisateur);
      TChiffreurClientServeur chiffreur(invite.LoginUtilisateur, utilisateur.LoginUtilisateur);
      if (chiffreur.TryDechiffrer(AParametre + 1, static_cast<int32_t>(ATaille - 1), etat.Challenge.data(), 16)) {
        etat.Utilisateur = numeros[j];
        etat.Invite = numeros[i];
      }
    }
  }
  std::vector<uint8_t> reponse(82, 0);
  if (etat.Utilisateur == 0) {
    reponse[80] = LoginInconnu;
    reponse.resize(82 + 72, 0);
  } else {
    base->Utilisateurs()->LireArticle(etat.Utilisateur, utilisateur);
    reponse[0] = utilisateur.GenreUtilisateur;
    OctetsReseau::EcrireCardinal(reponse.data() + 4, utilisateur.Ident);
    std::memcpy(reponse.data() + 8, &utilisateur.LoginUtilisateur, 68);
    reponse[80] = LoginOk;
    const TypeOctets bloc = Chiffreur(etat, utilisateur).Chiffrer(etat.Challenge.data(), 16);
    reponse.insert(reponse.end(), bloc.begin(), bloc.end());
  }
  FServeur.Ecrire("IDENTIFICATION tcp " + std::to_string(connexion) +
                  " utilisateur=" + std::to_string(etat.Utilisateur != 0 ? utilisateur.Ident : 0) +
                  " resultat=" + std::to_string(reponse[80]) + " taille=" + std::to_string(reponse.size()));
  Envoyer(connexion, CM_REPONDRE_IDENTIFICATION, reponse);
  return true;
}

bool TUtilisateursSimules::TraiterAuthentification(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                                   uint32_t, const uint8_t* AParametre, uint32_t ATaille) {
  const int32_t connexion = Connexion(AAdresseDistant);
  FServeur.Ecrire("RECU tcp " + std::to_string(connexion) + " CM_DEMANDER_AUTHENTIFICATION " + std::to_string(ATaille));
  TEtatConnexion& etat = FEtats[connexion];
  TBaseXiUtilisateurs* base = FGestion->GetBaseUtilisateurs();
  TypeUtilisateur utilisateur{};
  bool accepte = etat.Utilisateur != 0 && base->Utilisateurs()->TryLireArticle(etat.Utilisateur, utilisateur);
  std::array<uint8_t, 48> clair{};
  if (accepte) {
    accepte = Chiffreur(etat, utilisateur).TryDechiffrer(AParametre, static_cast<int32_t>(ATaille), clair.data(), 48);
    for (size_t i = 0; accepte && i < etat.Challenge.size(); ++i)
      accepte = clair[etat.Challenge[i] & 31] == etat.Challenge[i];
  }
  std::vector<uint8_t> reponse(172, 0);
  TypeChaineCourte60 cle;
  if (!accepte) {
    reponse[0] = MotDePasseIncorrect;
    reponse.resize(174, 0);
  } else {
    cle = TypeChaineCourte60(Chaine(u"CleSimulee-") + DepuisUtf8(std::to_string(connexion)));
    const TypeOctets bloc = Chiffreur(etat, utilisateur).Chiffrer(&cle, static_cast<int32_t>(sizeof(cle)));
    OctetsReseau::EcrireCardinal(reponse.data() + 168, static_cast<uint32_t>(bloc.size()));
    reponse.insert(reponse.end(), bloc.begin(), bloc.end());
  }
  FServeur.Ecrire("AUTHENTIFICATION tcp " + std::to_string(connexion) + " resultat=" + std::to_string(reponse[0]) +
                  " taille=" + std::to_string(reponse.size()) +
                  " L=" + std::to_string(OctetsReseau::LireCardinal(reponse.data() + 168)));
  Envoyer(connexion, CM_REPONDRE_AUTHENTIFICATION, reponse);
  if (accepte) {
    if (TConnexionSimulee* etatTcp = FServeur.Tcp().ConnexionParIdent(connexion)) {
      etatTcp->Emission.Mode = ModeChiffrementChiffre;
      etatTcp->Emission.TexteCle = cle;
      etatTcp->Reception.Mode = ModeChiffrementChiffre;
      etatTcp->Reception.TexteCle = cle;
      FServeur.Ecrire("CHIFFREMENT tcp " + std::to_string(connexion) + " mode=2");
    }
  }
  return true;
}

bool TUtilisateursSimules::TraiterLogin(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&, uint32_t,
                                        const uint8_t* AParametre, uint32_t ATaille) {
  const int32_t connexion = Connexion(AAdresseDistant);
  FServeur.Ecrire("LOGIN tcp " + std::to_string(connexion) + " taille=" + std::to_string(ATaille) + " profil=" +
                  std::to_string(OctetsReseau::LireCardinal(AParametre)) + " statut=" + std::to_string(AParametre[4]) +
                  " reste=" + VersUtf8(Cryptage::BinaireEnHexa(AParametre + 5, 3)));
  const uint8_t statut =
      FResultatLogin == LoginOk ? static_cast<uint8_t>(AutoriseConsult) : static_cast<uint8_t>(NonAutorise);
  Envoyer(connexion, CM_REPONDRE_LOGIN, {statut, FResultatLogin});
  return true;
}

bool TUtilisateursSimules::TraiterFinLogin(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&, uint32_t,
                                           const uint8_t*, uint32_t) {
  const int32_t connexion = Connexion(AAdresseDistant);
  if (TConnexionSimulee* etatTcp = FServeur.Tcp().ConnexionParIdent(connexion)) {
    etatTcp->Emission = TypeParametresChiffrement();
    etatTcp->Reception = TypeParametresChiffrement();
  }
  FEtats.erase(connexion);
  FServeur.Ecrire("FINLOGIN tcp " + std::to_string(connexion));
  return true;
}

bool TUtilisateursSimules::TraiterDemandeModeExclusif(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                                      uint32_t, const uint8_t* AParametre, uint32_t) {
  const int32_t connexion = Connexion(AAdresseDistant);
  FServeur.Ecrire("MODEEXCLUSIF tcp " + std::to_string(connexion) + " action=" + std::to_string(AParametre[0]));
  Envoyer(connexion, CM_REPONDRE_DEM_MODE_EXCLUSIF, {1});
  return true;
}

bool TUtilisateursSimules::TraiterLiberationModeExclusif(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                                         uint32_t, const uint8_t* AParametre, uint32_t) {
  const int32_t connexion = Connexion(AAdresseDistant);
  FServeur.Ecrire("LIBERATION tcp " + std::to_string(connexion) + " valider=" + std::to_string(AParametre[0]) +
                  " action=" + std::to_string(AParametre[1]));
  Envoyer(connexion, CM_REPONDRE_LIB_MODE_EXCLUSIF, {FReponseLiberation});
  return true;
}

// ---- commands

bool TUtilisateursSimules::CommandeUtilisateur(const std::vector<std::string>& AArguments, std::string& AReponse) {
  // utilisateur creer <login> <nom> <motdepasse> | modifier <ident> <nom> | supprimer <ident>
  TBaseXiUtilisateurs* base = FGestion->GetBaseUtilisateurs();
  TXiUtilisateur* table = base->Utilisateurs();
  auto ordre = std::make_unique<TOrdreModificationUtilisateur>(false);
  const std::string action = AArguments.size() > 1 ? AArguments[1] : "";
  int32_t ident = 0;
  if (action == "creer" && AArguments.size() == 5) {
    std::string refus;
    if (!MotDePasseAccepte(DepuisUtf8(AArguments[4]), refus)) {
      AReponse = "ERREUR " + refus;
      return true;
    }
    TypeUtilisateur u{};
    table->InitialiserArticle(u);
    u.LoginUtilisateur.SetLogin(DepuisUtf8(AArguments[2]));
    u.NomUtilisateur = DepuisUtf8(AArguments[3]);
    u.MotDePasse.SetMotDePasse(DepuisUtf8(AArguments[4]));
    u.GenreUtilisateur = GU_Standard;
    // In the table itself: the stored table of this in-memory base has
    // nothing to record.
    u.Ident = table->NouvelIdent();
    table->LireArticle(table->CreerArticle(u), u);
    ordre->Genre = 0;
    ordre->Ident = u.Ident;
    ordre->Utilisateur = u;
  } else if (action == "modifier" && AArguments.size() == 4 && Entier(AArguments, 2, ident)) {
    const uint32_t numero = table->GetNumeroDIdent(static_cast<uint32_t>(ident));
    TypeUtilisateur u{};
    if (numero == 0 || !table->TryLireArticle(numero, u)) {
      u.Ident = static_cast<uint32_t>(ident);
    } else {
      u.NomUtilisateur = DepuisUtf8(AArguments[3]);
      table->ModifierArticle(numero, u);
    }
    u.NomUtilisateur = DepuisUtf8(AArguments[3]);
    ordre->Genre = 1;
    ordre->Ident = static_cast<uint32_t>(ident);
    ordre->Utilisateur = u;
  } else if (action == "supprimer" && AArguments.size() == 3 && Entier(AArguments, 2, ident)) {
    const uint32_t numero = table->GetNumeroDIdent(static_cast<uint32_t>(ident));
    // The reference copy drops the user whatever refers to it: the
    // program's copy is what the test looks at.
    if (numero != 0) table->TXiCourant::Supprimer(numero);
    ordre->Genre = 2;
    ordre->Ident = static_cast<uint32_t>(ident);
  } else {
    AReponse = "ERREUR utilisateur creer <login> <nom> <motdepasse> | modifier <ident> <nom> | supprimer <ident>";
    return true;
  }
  Pousser(ordre.get(), 8);
  FServeur.Ecrire("UTILISATEUR " + action + " " + std::to_string(ordre->Ident));
  AReponse = "OK";
  return true;
}

bool TUtilisateursSimules::Executer(const std::vector<std::string>& AArguments, std::string& AReponse) {
  const std::string& commande = AArguments[0];
  int32_t valeur = 0;
  if (commande == "resultatlogin" && Entier(AArguments, 1, valeur)) {
    FResultatLogin = static_cast<uint8_t>(valeur);
    AReponse = "OK";
    return true;
  }
  if (commande == "reponseliberation" && Entier(AArguments, 1, valeur)) {
    FReponseLiberation = static_cast<uint8_t>(valeur);
    AReponse = "OK";
    return true;
  }
  if (commande == "liveeduservice" || commande == "liveedu") {
    if (AArguments.size() != 5 || !Entier(AArguments, 1, valeur)) {
      AReponse = "ERREUR " + commande + " <0|1> <domaine> <empreinte> <code>";
      return true;
    }
    TypeInfosLiveEdu infos;
    infos.Actif = valeur != 0;
    infos.NomDomaine = DepuisUtf8(AArguments[2]);
    infos.EmpreinteCertificat = DepuisUtf8(AArguments[3]);
    infos.CodeSiteID = DepuisUtf8(AArguments[4]);
    if (commande == "liveeduservice") {
      *FInfosLiveEdu = infos;
    } else {
      TCommandeChangementsInfosLiveEdu ordre(false);
      ordre.Infos = infos;
      Pousser(&ordre, 1);
    }
    AReponse = "OK";
    return true;
  }
  if (commande == "utilisateur") return CommandeUtilisateur(AArguments, AReponse);
  const std::vector<int32_t> connexions = FServeur.Tcp().Connexions();
  if (commande == "reponselogin") {
    // <connexion de l'entête> <statut> <résultat>: a login reply that names
    // another connection than the one it reaches.
    int32_t entete = 0, statut = 0, resultat = 0;
    if (!Entier(AArguments, 1, entete) || !Entier(AArguments, 2, statut) || !Entier(AArguments, 3, resultat)) {
      AReponse = "ERREUR reponselogin <connexion> <statut> <resultat>";
      return true;
    }
    const std::vector<uint8_t> charge{static_cast<uint8_t>(statut), static_cast<uint8_t>(resultat)};
    TypeInfosEchange destination;
    destination.IdentConnexion = entete;
    destination.Genre = GE_TousConnectes;
    FServeur.Tcp().EnvoyerOrdre(destination, CM_REPONDRE_LOGIN, charge.data(), static_cast<uint32_t>(charge.size()));
    AReponse = "OK";
    return true;
  }
  if (commande == "reconnexion") {
    for (int32_t connexion : connexions) Envoyer(connexion, CM_RECONNEXION, {});
    AReponse = "OK";
    return true;
  }
  if (commande == "modeexclusif") {
    // <genre> <me> <validation> <action> <demandeur>
    int32_t genre = 0, me = 0, validation = 0, action = 0, demandeur = 0;
    if (!Entier(AArguments, 1, genre) || !Entier(AArguments, 2, me) || !Entier(AArguments, 3, validation) ||
        !Entier(AArguments, 4, action) || !Entier(AArguments, 5, demandeur)) {
      AReponse = "ERREUR modeexclusif <genre> <me> <validation> <action> <demandeur>";
      return true;
    }
    std::vector<uint8_t> charge{static_cast<uint8_t>(genre),
                                static_cast<uint8_t>(me),
                                static_cast<uint8_t>(validation),
                                static_cast<uint8_t>(action),
                                0,
                                0,
                                0,
                                0};
    OctetsReseau::EcrireEntier(charge.data() + 4, demandeur);
    for (int32_t connexion : connexions) Envoyer(connexion, CM_MODE_EXCLUSIF_MODIFIE, charge);
    AReponse = "OK";
    return true;
  }
  if (commande == "verrou") {
    int32_t genre = 0, verrou = 0;
    if (!Entier(AArguments, 1, genre) || !Entier(AArguments, 2, verrou)) {
      AReponse = "ERREUR verrou <genre> <0|1>";
      return true;
    }
    for (int32_t connexion : connexions)
      Envoyer(connexion, CM_VERROU_MODE_EXCLUSIF_MODIFIE, {static_cast<uint8_t>(genre), static_cast<uint8_t>(verrou)});
    AReponse = "OK";
    return true;
  }
  return false;
}
