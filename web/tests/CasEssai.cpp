#include "web/tests/CasEssai.h"

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "shell/OptionsProduits.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "web/ParametresENT.h"
#include "web/tests/PublicationEspacesEssai.h"

struct TServicesCasEssai::TEtat {
  std::vector<std::string> Appels;
  bool Refus = false;
  TBaseXiVlm* Base = nullptr;
};

namespace CasEssai {

// What the six stand-ins share: the note, the refusal, and the recording of
// the CAS login on the user, as the main server's change would come back.
class TServiceCasEssai : public TObjetInterfacable {
 public:
  explicit TServiceCasEssai(std::shared_ptr<TServicesCasEssai::TEtat> AEtat)
      : TObjetInterfacable(true), FEtat(std::move(AEtat)) {}

 protected:
  template <class TArticle, class TTable>
  void Enregistrer(const char* AService, TTable* ATable, TypeGenreConnexion AConnexion, uint32_t ANumero,
                   const Chaine& ALoginHexa) {
    TypeLoginCrypte login{};
    login.DepuisHexa(ALoginHexa);
    FEtat->Appels.push_back(std::string(AService) + ".ModifierLoginCAS " + std::to_string(ANumero) + " " +
                            VersUtf8(login.GetLogin()));
    if (FEtat->Refus) throw Exception(u"refusé");
    TypeAuthentifiant authentifiant;
    FEtat->Base->XiAuthentifiant()->InitialiserArticle(authentifiant);
    authentifiant.GenreAuthentifiant = GAut_CAS;
    authentifiant.GenreConnexion = AConnexion;
    authentifiant.Login = login;
    TArticle article;
    ATable->LireArticle(ANumero, article);
    article.NumeroAuthentifiantCAS = CreerLigne(*FEtat->Base->XiAuthentifiant(), authentifiant);
    ATable->ModifierArticle(ANumero, article);
  }

  std::shared_ptr<TServicesCasEssai::TEtat> FEtat;
};

#define MK_SERVICE_CAS_ESSAI(NOM, INTERFACE, ARTICLE, TABLE, CONNEXION, RETOUR, VALEUR)                \
  class TService##NOM##CasEssai : public TServiceCasEssai, public INTERFACE {                            \
   public:                                                                                               \
    using TServiceCasEssai::TServiceCasEssai;                                                            \
    RETOUR ModifierLoginCAS(uint32_t ANumero, const Chaine& ALoginCAS) override {                         \
      Enregistrer<ARTICLE>(#NOM, FEtat->Base->TABLE(), CONNEXION, ANumero, ALoginCAS);                     \
      return VALEUR;                                                                                     \
    }                                                                                                    \
                                                                                                         \
   protected:                                                                                            \
    bool ChercherInterface(const TGUID& AIID, void** AObj) override {                                    \
      return ChercherInterfaces<TService##NOM##CasEssai, INTERFACE>(this, AIID, AObj) ||                 \
             TServiceCasEssai::ChercherInterface(AIID, AObj);                                            \
    }                                                                                                    \
  };

MK_SERVICE_CAS_ESSAI(Professeur, IServiceProfesseur, TypeProfesseur, XiProfesseur, GConnex_PersonnelProfs, void, )
MK_SERVICE_CAS_ESSAI(Responsable, IServiceResponsable, TypeResponsable, XiResponsable, GConnex_Resp, IPtr<IResultat>,
                     IPtr<IResultat>())
MK_SERVICE_CAS_ESSAI(Eleve, IServiceEleve, TypeEleve, XiEleve, GConnex_Eleves, void, )
MK_SERVICE_CAS_ESSAI(MaitreDeStage, IServiceMaitreDeStage, TypeMaitreDeStage, XiMaitreDeStage, GConnex_MaitresStages,
                     void, )
MK_SERVICE_CAS_ESSAI(Inspecteur, IServiceInspecteurPedagogique, TypeInspecteurPedagogique, XiInspecteurPedagogique,
                     GConnex_Academie, void, )
MK_SERVICE_CAS_ESSAI(Personnel, IServicePersonnel, TypePersonnel, XiPersonnel, GConnex_PersonnelProfs, void, )
#undef MK_SERVICE_CAS_ESSAI

template <class I>
void Recenser(TListeProxiesServicesInvocables& AListe, I* AService) {
  const IPtr<IInterface> garde(AService);
  AListe.RecenserProxy(I::IID, AService);
}

}  // namespace CasEssai

TServicesCasEssai::TServicesCasEssai(TBaseXiVlm* ABase)
    : FBase(ABase), FEtat(std::make_shared<TEtat>()), FListe(std::make_unique<TListeProxiesServicesInvocables>()) {
  FEtat->Base = ABase;
  CasEssai::Recenser<IServiceProfesseur>(*FListe, new CasEssai::TServiceProfesseurCasEssai(FEtat));
  CasEssai::Recenser<IServiceResponsable>(*FListe, new CasEssai::TServiceResponsableCasEssai(FEtat));
  CasEssai::Recenser<IServiceEleve>(*FListe, new CasEssai::TServiceEleveCasEssai(FEtat));
  CasEssai::Recenser<IServiceMaitreDeStage>(*FListe, new CasEssai::TServiceMaitreDeStageCasEssai(FEtat));
  CasEssai::Recenser<IServiceInspecteurPedagogique>(*FListe, new CasEssai::TServiceInspecteurCasEssai(FEtat));
  CasEssai::Recenser<IServicePersonnel>(*FListe, new CasEssai::TServicePersonnelCasEssai(FEtat));
  FBase->SetServices(FListe.get());
}

TServicesCasEssai::~TServicesCasEssai() { FBase->SetServices(nullptr); }

std::vector<std::string> TServicesCasEssai::Appels() const { return FEtat->Appels; }

void TServicesCasEssai::Refuser(bool ARefuser) { FEtat->Refus = ARefuser; }

TEcoleCasEssai::TEcoleCasEssai(bool APublication) : B(0) {
  GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
  B.Professeur(u"Interne");

  const auto professeur = [&](const char16_t* ANom, const char16_t* APrenom, const char16_t* ACodePostal,
                              const char16_t* ALogin, const char16_t* ALoginCAS) {
    TypeProfesseur article;
    B->XiProfesseur()->InitialiserArticle(article);
    article.Nom = ANom;
    article.Prenom = APrenom;
    article.NumeroCoordonnees = Coordonnees(ACodePostal);
    article.NumeroAuthentifiant = Authentifiant(ALogin, GAut_Tarvik, GConnex_PersonnelProfs);
    if (ALoginCAS) article.NumeroAuthentifiantCAS = Authentifiant(ALoginCAS, GAut_CAS, GConnex_PersonnelProfs);
    return CreerLigne(*B->XiProfesseur(), article);
  };
  Dupont = professeur(u"DUPONT", u"Jean", u"75001", u"jdupont", nullptr);
  Martin = professeur(u"MARTIN", u"Paul", u"13001", u"pmartin", nullptr);
  Bernard = professeur(u"BERNARD", u"Luc", u"75001", u"lbernard", u"lbernard");
  Lefevre = professeur(u"LEFÈVRE", u"Anne-Marie", nullptr, u"alefevre", nullptr);
  DoubleProfesseur = professeur(u"DOUBLE", u"Max", nullptr, u"mdouble", u"mdouble");

  const auto responsable = [&](const char16_t* ANom, const char16_t* APrenom, const char16_t* ACodePostal,
                               const char16_t* ALogin, const char16_t* ALoginCAS) {
    TypeResponsable article;
    B->XiResponsable()->InitialiserArticle(article);
    article.Nom = ANom;
    article.Prenoms = APrenom;
    article.NumeroCoordonnees = Coordonnees(ACodePostal);
    article.NumeroAuthentifiant = Authentifiant(ALogin, GAut_Tarvik, GConnex_Resp);
    if (ALoginCAS) article.NumeroAuthentifiantCAS = Authentifiant(ALoginCAS, GAut_CAS, GConnex_Resp);
    return CreerLigne(*B->XiResponsable(), article);
  };
  DoubleParent = responsable(u"DOUBLE", u"Max", nullptr, u"mdouble", u"mdouble");
  Petit = responsable(u"PETIT", u"Marie", u"33000", u"mpetit", nullptr);
  DurandParis = responsable(u"DURAND", u"Jean", u"75001", u"jdurand", nullptr);
  DurandLyon = responsable(u"DURAND", u"Jean", u"69001", u"jdurand2", nullptr);
  DurandLyon2 = responsable(u"DURAND", u"Jean", u"69001", u"jdurand3", nullptr);

  const auto eleve = [&](const char16_t* ALogin, TDateTime ANaissance) {
    TypeEleve article;
    B->XiEleve()->InitialiserArticle(article);
    article.Nom = u"ZOLA";
    article.Prenom = u"Émile";
    article.InfoNaissance.Date = ANaissance;
    article.NumeroCoordonnees = Coordonnees(u"75005");
    article.NumeroAuthentifiant = Authentifiant(ALogin, GAut_Tarvik, GConnex_Eleves);
    article.NumeroAuthentifiantENT = Authentifiant(ALogin, GAut_ENT, GConnex_Eleves);
    return CreerLigne(*B->XiEleve(), article);
  };
  Zola = eleve(u"ezola", EncodeDate(2008, 3, 12));
  ZolaAine = eleve(u"ezola2", EncodeDate(2007, 9, 1));

  TypePersonnel personnel;
  B->XiPersonnel()->InitialiserArticle(personnel);
  personnel.Nom = u"ROUX";
  personnel.Prenom = u"Claire";
  personnel.NumeroCoordonnees = Coordonnees(u"44000");
  personnel.NumeroAuthentifiant = Authentifiant(u"croux", GAut_Tarvik, GConnex_PersonnelProfs);
  personnel.NumeroAuthentifiantENT = Authentifiant(u"croux", GAut_ENT, GConnex_PersonnelProfs);
  Roux = CreerLigne(*B->XiPersonnel(), personnel);

  TypeEntreprise entreprise;
  B->XiEntreprise()->InitialiserArticle(entreprise);
  entreprise.RaisonSociale = u"Ateliers du Nord";
  entreprise.NumeroCoordonnees = Coordonnees(u"59000");
  const uint32_t numeroEntreprise = CreerLigne(*B->XiEntreprise(), entreprise);
  TypeMaitreDeStage maitre;
  B->XiMaitreDeStage()->InitialiserArticle(maitre);
  maitre.Nom = u"MOREAU";
  maitre.Prenoms = u"Henri";
  maitre.NumeroEntreprise = numeroEntreprise;
  maitre.NumeroAuthentifiant = Authentifiant(u"hmoreau", GAut_Tarvik, GConnex_MaitresStages);
  Moreau = CreerLigne(*B->XiMaitreDeStage(), maitre);

  TypeInspecteurPedagogique inspecteur;
  B->XiInspecteurPedagogique()->InitialiserArticle(inspecteur);
  inspecteur.Nom = u"GARNIER";
  inspecteur.Prenom = u"Louis";
  inspecteur.NumeroCoordonnees = Coordonnees(u"67000");
  inspecteur.NumeroAuthentifiant = Authentifiant(u"lgarnier", GAut_Tarvik, GConnex_Academie);
  Garnier = CreerLigne(*B->XiInspecteurPedagogique(), inspecteur);

  Services = std::make_unique<TServicesCasEssai>(B.Base);

  Parametres = IPtr<TParametresENT>(new TParametresENT(IPtr<IPersistanceParametresApplicatif>()));
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasseBrut(u"MotDePasse12");
  Parametres->SetMotDePasseCAS(motDePasse);
  Parametres->SetActivationCAS(true);
  Parametres->AjouterIPAutoriseeCAS(u"127.0.0.2");
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionParametresENT::IID, IPtr<IInterface>(static_cast<IGestionParametresENT*>(Parametres.get())));
  if (!APublication) return;
  Publication = IPtr<TPublicationEspacesEssai>(new TPublicationEspacesEssai);
  Publication->Active = true;
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionPublicationServeurHttp::IID,
      IPtr<IInterface>(static_cast<IGestionPublicationServeurHttp*>(Publication.get())));
}

TEcoleCasEssai::~TEcoleCasEssai() {
  if (Publication) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  Services.reset();
  GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
}

uint32_t TEcoleCasEssai::Authentifiant(const char16_t* ALogin, TypeGenreAuthentifiant AGenre,
                                       TypeGenreConnexion AConnexion) {
  TypeAuthentifiant authentifiant;
  B->XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = AConnexion;
  authentifiant.Login.SetLogin(ALogin);
  return CreerLigne(*B->XiAuthentifiant(), authentifiant);
}

uint32_t TEcoleCasEssai::Coordonnees(const char16_t* ACodePostal) {
  if (ACodePostal == nullptr) return 0;
  TypeCoordonnees coordonnees;
  B->XiCoordonnees()->InitialiserArticle(coordonnees);
  coordonnees.CodePostal = ACodePostal;
  return CreerLigne(*B->XiCoordonnees(), coordonnees);
}
