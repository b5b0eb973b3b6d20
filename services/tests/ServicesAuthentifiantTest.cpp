// The credentials, the pairs with the digital workspace's identifiers and
// the outside mail accounts opened for people, on a small school base whose
// person services and mail-account service are recording doubles: the
// deletion's visit of the holders (order, first row of each list, one
// transaction), the switch of a holder, the dates each change leaves, the
// scrambled fields taken only from their hexadecimal text, the table's
// refusal of duplicates, the array form's partial result, and the links to
// new mail accounts with their rollback.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_LiveEdu.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/people/ImplServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_CorrespondanceENT.h"
#include "services/communication/ImplServiceTrv_LiveEduUtilisateur.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_CorrespondanceENT.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

namespace ServicesAuthentifiantTest {

using V = std::vector<std::string>;

// The six kinds of holders, in the order the deletion visits them.
enum Detenteur { Responsable, Professeur, Personnel, Eleve, Inspecteur, Maitre };

const char* const cServicesDetenteurs[] = {"IServiceResponsable", "IServiceProfesseur",
                                           "IServicePersonnel",   "IServiceEleve",
                                           "IServiceInspecteurPedagogique", "IServiceMaitreDeStage"};

// The credential field of a kind on a person's record.
template <class T>
uint32_t& Champ(T& APersonne, TypeGenreAuthentifiant AGenre) {
  switch (AGenre) {
    case GAut_ENT: return APersonne.NumeroAuthentifiantENT;
    case GAut_CAS: return APersonne.NumeroAuthentifiantCAS;
    case GAut_Tessarin:
      if constexpr (std::is_same_v<T, TypeProfesseur>) return APersonne.NumeroAuthentifiantTessarin;
      break;
    case GAut_Tarvik: break;
  }
  return APersonne.NumeroAuthentifiant;
}

// A school base with the credentials service, the person services as
// doubles that do what the real ones promise (the person re-pointed to a
// new credential of the kind), and helpers that make people.
class Authentifiants : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceAuthentifiant>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_Authentifiant::ServiceAuthentifiant(B.Liste(), Service);
    TBaseXiTrv& base = B.Base();
    Simuler(DescriptionServiceResponsable, *base.XiResponsable());
    Simuler(DescriptionServiceProfesseur, *base.XiProfesseur());
    Simuler(DescriptionServicePersonnel, *base.XiPersonnel());
    Simuler(DescriptionServiceEleve, *base.XiEleve());
    Simuler(DescriptionServiceInspecteurPedagogique, *base.XiInspecteurPedagogique());
    Simuler(DescriptionServiceMaitreDeStage, *base.XiMaitreDeStage());
  }
  void TearDown() override {
    Service.reset();
    LibererHorloge();
  }

  // A credential of the table's defaults with a login of its own.
  uint32_t Nouveau() { return B.CreerAuthentifiant(u"login" + IntToStr(++FCompteur)); }

  // A person of the kind holding AAuthentifiant in its field of kind
  // AGenre.
  uint32_t CreerDetenteur(Detenteur AKind, TypeGenreAuthentifiant AGenre, uint32_t AAuthentifiant) {
    TBaseXiTrv& base = B.Base();
    switch (AKind) {
      case Responsable: return Creer(*base.XiResponsable(), AGenre, AAuthentifiant, Defauts(*base.XiResponsable()));
      case Professeur:
        // The first teacher (pupil) brings the rows one needs; the others
        // share them.
        if (FProfesseur == 0) FProfesseur = B.CreerProfesseur(u"PROF");
        return Creer(*base.XiProfesseur(), AGenre, AAuthentifiant, Lu(*base.XiProfesseur(), FProfesseur));
      case Personnel: return Creer(*base.XiPersonnel(), AGenre, AAuthentifiant, Defauts(*base.XiPersonnel()));
      case Eleve:
        if (FEleve == 0) FEleve = B.CreerEleve(u"ELEVE", 0);
        return Creer(*base.XiEleve(), AGenre, AAuthentifiant, Lu(*base.XiEleve(), FEleve));
      case Inspecteur:
        return Creer(*base.XiInspecteurPedagogique(), AGenre, AAuthentifiant,
                     Defauts(*base.XiInspecteurPedagogique()));
      case Maitre: {
        TypeEntreprise entreprise = Defauts(*base.XiEntreprise());
        entreprise.RaisonSociale = u"ENTREPRISE" + IntToStr(++FCompteur);
        TypeMaitreDeStage maitre = Defauts(*base.XiMaitreDeStage());
        maitre.NumeroEntreprise = base.XiEntreprise()->Creer(entreprise);
        return Creer(*base.XiMaitreDeStage(), AGenre, AAuthentifiant, maitre);
      }
    }
    return 0;
  }

  TypeAuthentifiant Lire(uint32_t ANumero) const {
    TypeAuthentifiant authentifiant;
    B.Base().XiAuthentifiant()->LireArticle(ANumero, authentifiant);
    return authentifiant;
  }
  std::string Etat() const { return B.EtatComplet(); }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceAuthentifiant> Service;

 private:
  template <class T, class TChanger>
  static void Changer(TXiClientServeur<T>& ATable, uint32_t ANumero, TChanger&& AChanger) {
    T personne = Lu(ATable, ANumero);
    AChanger(personne);
    ASSERT_TRUE(ATable.Modifier(ANumero, personne));
  }

  template <class T>
  static T Defauts(TXiClientServeur<T>& ATable) {
    T record;
    ATable.InitialiserArticle(record);
    return record;
  }
  template <class T>
  static T Lu(TXiClientServeur<T>& ATable, uint32_t ANumero) {
    T record;
    ATable.LireArticle(ANumero, record);
    return record;
  }

  // APersonne created under a name of its own, with new credentials in its
  // required fields and AAuthentifiant in the field of kind AGenre.
  template <class T>
  uint32_t Creer(TXiClientServeur<T>& ATable, TypeGenreAuthentifiant AGenre, uint32_t AAuthentifiant, T APersonne) {
    APersonne.Nom = u"NOM" + IntToStr(++FCompteur);
    APersonne.NumeroAuthentifiant = Nouveau();
    APersonne.NumeroAuthentifiantENT = Nouveau();
    if constexpr (std::is_same_v<T, TypeProfesseur>) APersonne.NumeroAuthentifiantTessarin = Nouveau();
    Champ(APersonne, AGenre) = AAuthentifiant;
    return ATable.Creer(APersonne);
  }

  // The double re-points the person's field of the kind to a new credential
  // of the table's defaults, as the person services do.
  template <class T>
  void Simuler(const TDescriptionService& ADescription, TXiClientServeur<T>& ATable) {
    D.Simuler(ADescription, [this, &ADescription, &ATable](int32_t ASlot, void* const* AArguments) {
      if (Chaine(ADescription.Methodes[ASlot].Nom) != u"AffecterAuthentifiantInitialDeGenre") return;
      const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
      const auto genre = ArgumentService<TypeGenreAuthentifiant>(AArguments, 1);
      const uint32_t nouveau = Nouveau();
      Changer(ATable, numero, [&](T& APersonne) { Champ(APersonne, genre) = nouveau; });
    });
  }

  int32_t FCompteur = 0;
  // The first of each, whose rows the others share.
  uint32_t FProfesseur = 0;
  uint32_t FEleve = 0;
};

std::string Reequipement(Detenteur AKind, uint32_t ANumero, TypeGenreAuthentifiant AGenre) {
  return std::string(cServicesDetenteurs[AKind]) + ".AffecterAuthentifiantInitialDeGenre(" + std::to_string(ANumero) +
         "," + std::to_string(AGenre) + ")";
}

// ---- deletion

TEST_F(Authentifiants, SuppressionDUnAuthentifiantENTDeProfesseur) {
  const uint32_t authentifiant = Nouveau();
  const uint32_t professeur = CreerDetenteur(Professeur, GAut_ENT, authentifiant);
  Service->Supprimer(authentifiant);
  EXPECT_EQ(D.Journal(), V{Reequipement(Professeur, professeur, GAut_ENT)});
  EXPECT_FALSE(B.Base().XiAuthentifiant()->ArticleExiste(authentifiant));
  TypeProfesseur lu;
  B.Base().XiProfesseur()->LireArticle(professeur, lu);
  EXPECT_NE(lu.NumeroAuthentifiantENT, authentifiant);
}

TEST_F(Authentifiants, SansDetenteurSupprimeAussitot) {
  const uint32_t authentifiant = Nouveau();
  Service->Supprimer(authentifiant);
  EXPECT_EQ(D.Journal(), V{});
  EXPECT_FALSE(B.Base().XiAuthentifiant()->ArticleExiste(authentifiant));
  EXPECT_THROW(Service->Supprimer(authentifiant), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
}

struct TCasDetenteurs {
  const char* Nom;
  // The holders, made in this order (numbers rise).
  std::vector<std::pair<Detenteur, TypeGenreAuthentifiant>> Detenteurs;
  // The holders re-equipped, by rank in the list above, in call order.
  std::vector<size_t> Reequipes;
  // A holder left over: the deletion is refused and nothing stays done.
  bool Refuse;
};

TEST_F(Authentifiants, DetenteursVisitesDansLOrdrePremiereLigneSeulement) {
  const TCasDetenteurs cas[] = {
      {"un de chaque table, faits à rebours",
       {{Maitre, GAut_CAS},
        {Inspecteur, GAut_Tarvik},
        {Eleve, GAut_ENT},
        {Personnel, GAut_CAS},
        {Professeur, GAut_Tessarin},
        {Responsable, GAut_Tarvik}},
       {5, 4, 3, 2, 1, 0},
       false},
      {"champs d'une table : propre, ENT, CAS, carnet",
       {{Professeur, GAut_Tessarin}, {Professeur, GAut_CAS}, {Professeur, GAut_ENT}, {Professeur, GAut_Tarvik}},
       {3, 2, 1, 0},
       false},
      {"deux détenteurs d'un même champ : le premier seul",
       {{Responsable, GAut_ENT}, {Responsable, GAut_ENT}, {Eleve, GAut_CAS}},
       {0, 2},
       true},
  };
  for (const TCasDetenteurs& c : cas) {
    const uint32_t authentifiant = Nouveau();
    std::vector<uint32_t> numeros;
    for (const auto& [kind, genre] : c.Detenteurs) numeros.push_back(CreerDetenteur(kind, genre, authentifiant));
    const std::string avant = Etat();
    const size_t appelsAvant = D.Journal().size();
    V attendu;
    for (const size_t rang : c.Reequipes)
      attendu.push_back(Reequipement(c.Detenteurs[rang].first, numeros[rang], c.Detenteurs[rang].second));
    if (c.Refuse) {
      EXPECT_THROW(Service->Supprimer(authentifiant), EExceptionReferencementArticleSurSuppression) << c.Nom;
      EXPECT_EQ(Etat(), avant) << c.Nom;
    } else {
      Service->Supprimer(authentifiant);
      EXPECT_FALSE(B.Base().XiAuthentifiant()->ArticleExiste(authentifiant)) << c.Nom;
    }
    EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(appelsAvant), D.Journal().end()), attendu) << c.Nom;
  }
}

TEST_F(Authentifiants, UnRefusDUnServiceDePersonneDefaitTout) {
  const uint32_t authentifiant = Nouveau();
  const uint32_t responsable = CreerDetenteur(Responsable, GAut_Tarvik, authentifiant);
  const uint32_t professeur = CreerDetenteur(Professeur, GAut_ENT, authentifiant);
  const std::string avant = Etat();
  D.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(Service->Supprimer(authentifiant), Exception);
  EXPECT_EQ(D.Journal(), (V{Reequipement(Responsable, responsable, GAut_Tarvik),
                            Reequipement(Professeur, professeur, GAut_ENT)}));
  // The guardian's new credential and its re-pointing are undone too.
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Authentifiants, SupprimerTableauContinueApresUnEchecEtLeSignale) {
  const uint32_t premier = Nouveau();
  const uint32_t partage = Nouveau();
  const uint32_t dernier = Nouveau();
  CreerDetenteur(Personnel, GAut_CAS, partage);
  CreerDetenteur(Personnel, GAut_CAS, partage);
  const IPtr<IResultat> resultat = Service->SupprimerTableau({premier, partage, dernier}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  const IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(resultat.get());
  ASSERT_TRUE(partiel);
  const TDynArray<uint32_t> enErreur = partiel->NumerosEnErreur();
  EXPECT_EQ(std::vector<uint32_t>(enErreur.begin(), enErreur.end()), std::vector<uint32_t>{partage});
  EXPECT_FALSE(B.Base().XiAuthentifiant()->ArticleExiste(premier));
  EXPECT_TRUE(B.Base().XiAuthentifiant()->ArticleExiste(partage));
  EXPECT_FALSE(B.Base().XiAuthentifiant()->ArticleExiste(dernier));
  EXPECT_FALSE(Service->SupprimerTableau({}, OOT_ContinuerSiErreur));
}

// ---- switching a holder

TEST_F(Authentifiants, FaireSurChangement) {
  const uint32_t cinq = Nouveau();
  const uint32_t neuf = Nouveau();
  CreerDetenteur(Inspecteur, GAut_CAS, neuf);
  const std::string avant = Etat();

  Service->FaireSurChangement(cinq, cinq);
  EXPECT_EQ(Etat(), avant);

  // The new one already has a holder: refused, the old one kept.
  try {
    Service->FaireSurChangement(cinq, neuf);
    ADD_FAILURE() << "pas de refus";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Modification impossible");
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.Journal(), V{});

  Service->FaireSurChangement(cinq, 0);
  EXPECT_FALSE(B.Base().XiAuthentifiant()->ArticleExiste(cinq));

  // The old one still held: its holder is re-equipped by the deletion.
  const uint32_t ancien = Nouveau();
  const uint32_t libre = Nouveau();
  const uint32_t maitre = CreerDetenteur(Maitre, GAut_ENT, ancien);
  Service->FaireSurChangement(ancien, libre);
  EXPECT_EQ(D.Journal(), V{Reequipement(Maitre, maitre, GAut_ENT)});
  EXPECT_FALSE(B.Base().XiAuthentifiant()->ArticleExiste(ancien));
  EXPECT_TRUE(B.Base().XiAuthentifiant()->ArticleExiste(libre));
}

// ---- changes and dates

TEST_F(Authentifiants, DatesLaisseesParChaqueModification) {
  const TDateTime hier = EncodeDate(2026, 3, 11) + 0.25;
  const TDateTime maintenant = EncodeDate(2026, 3, 12) + 0.5;
  FixerHorloge(maintenant);
  const uint32_t numero = Nouveau();
  Service->ModifierDateModifMDP(numero, hier);
  EXPECT_EQ(Lire(numero).DateModifMDP, hier);

  TypeLoginCrypte login;
  login.SetLogin(u"nouveau.login");
  Service->ModifierLoginEnHexa(numero, login.EnHexa());
  EXPECT_EQ(Lire(numero).Login.GetLogin(), u"NOUVEAU.LOGIN");
  EXPECT_EQ(Lire(numero).DateModifMDP, hier);

  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"secret");
  Service->ModifierMotDePasseEnHexa(numero, motDePasse.EnHexa());
  EXPECT_EQ(Lire(numero).MotDePasse.GetMotDePasse(), u"SECRET");
  EXPECT_EQ(Lire(numero).DateModifMDP, maintenant);

  // Modifier keeps the record's date, or takes now when asked; the stored
  // Ident stays whatever the record says.
  TypeAuthentifiant modele = Lire(numero);
  const uint32_t ident = modele.Ident;
  modele.Ident = ident + 100;
  modele.DateModifMDP = hier;
  modele.MasquerMDP = true;
  Service->Modifier(numero, modele, false);
  EXPECT_EQ(Lire(numero).DateModifMDP, hier);
  EXPECT_EQ(Lire(numero).Ident, ident);
  EXPECT_TRUE(Lire(numero).MasquerMDP);
  FixerHorloge(maintenant + 1);
  Service->Modifier(numero, modele, true);
  EXPECT_EQ(Lire(numero).DateModifMDP, maintenant + 1);

  Service->ModifierMasquerMotDePasse(numero, false);
  EXPECT_FALSE(Lire(numero).MasquerMDP);
}

TEST_F(Authentifiants, NumeroSansLigneOuTexteHexadecimalMalFormeNeChangeRien) {
  const uint32_t numero = Nouveau();
  const uint32_t mort = Nouveau();
  B.Base().XiAuthentifiant()->Supprimer(mort);
  const TypeAuthentifiant modele = Lire(numero);
  TypeLoginCrypte login;
  login.SetLogin(u"autre");
  const Chaine loginHexa = login.EnHexa();
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"autre");
  const Chaine motDePasseHexa = motDePasse.EnHexa();
  const std::string avant = Etat();
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
    bool Conversion;
  };
  const Cas cas[] = {
      {"Modifier d'un numéro mort", [&] { Service->Modifier(mort, modele, true); }, false},
      {"Modifier de 0", [&] { Service->Modifier(0, modele, false); }, false},
      {"login d'un numéro mort", [&] { Service->ModifierLoginEnHexa(mort, loginHexa); }, false},
      {"mot de passe d'un numéro mort", [&] { Service->ModifierMotDePasseEnHexa(mort, motDePasseHexa); }, false},
      {"masque d'un numéro mort", [&] { Service->ModifierMasquerMotDePasse(mort, true); }, false},
      {"date d'un numéro mort", [&] { Service->ModifierDateModifMDP(mort, 1.0); }, false},
      {"login de 135 caractères", [&] { Service->ModifierLoginEnHexa(numero, loginHexa.substr(1)); }, true},
      {"login en clair", [&] { Service->ModifierLoginEnHexa(numero, u"autre"); }, true},
      {"mot de passe de 55 caractères",
       [&] { Service->ModifierMotDePasseEnHexa(numero, motDePasseHexa.substr(1)); }, true},
      {"mot de passe non hexadécimal",
       [&] { Service->ModifierMotDePasseEnHexa(numero, Chaine(56, u'G')); }, true},
  };
  for (const Cas& c : cas) {
    if (c.Conversion)
      EXPECT_THROW(c.Appel(), EConvertError) << c.Nom;
    else
      EXPECT_THROW(c.Appel(), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
}

TEST_F(Authentifiants, CreationTelleQueDonneeEtDoublonsRefuses) {
  TypeAuthentifiant authentifiant;
  B.Base().XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = GAut_CAS;
  authentifiant.GenreConnexion = GConnex_Resp;
  authentifiant.Login.SetLogin(u"durand");
  authentifiant.DateModifMDP = EncodeDate(2020, 1, 2);
  uint32_t numero = 0;
  Service->Creer(authentifiant, numero);
  ASSERT_NE(numero, 0u);
  EXPECT_NE(authentifiant.Ident, 0u);
  EXPECT_EQ(Lire(numero).Ident, authentifiant.Ident);
  EXPECT_EQ(Lire(numero).DateModifMDP, EncodeDate(2020, 1, 2));
  EXPECT_EQ(Lire(numero).GenreConnexion, GConnex_Resp);

  // The same login, kind and population: refused at creation and at a change.
  const std::string avant = Etat();
  TypeAuthentifiant doublon = authentifiant;
  uint32_t autre = 0;
  EXPECT_THROW(Service->Creer(doublon, autre), EExceptionCreationImpossible);
  EXPECT_EQ(Etat(), avant);
  const uint32_t second = Nouveau();
  TypeAuthentifiant change = Lire(second);
  change.GenreAuthentifiant = GAut_CAS;
  change.GenreConnexion = GConnex_Resp;
  change.Login = authentifiant.Login;
  const std::string avantChange = Etat();
  EXPECT_THROW(Service->Modifier(second, change, false), EExceptionModificationImpossible);
  EXPECT_EQ(Etat(), avantChange);
  // Another population may hold the same login.
  doublon.GenreConnexion = GConnex_Eleves;
  Service->Creer(doublon, autre);
  EXPECT_NE(autre, 0u);
}

// ---- pairs with the digital workspace's identifiers

class CorrespondancesENT : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceCorrespondanceENT>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_CorrespondanceENT::ServiceCorrespondanceENT(B.Liste(), Service);
  }
  void TearDown() override { Service.reset(); }
  TypeCorrespondanceENT Lire(uint32_t ANumero) const {
    TypeCorrespondanceENT correspondance;
    B.Base().XiCorrespondanceENT()->LireArticle(ANumero, correspondance);
    return correspondance;
  }
  static Chaine Hexa(const Chaine& ALogin) {
    TypeLoginCrypte login;
    login.SetLogin(ALogin);
    return login.EnHexa();
  }

  TBaseServicesEssai B;
  IPtr<IServiceCorrespondanceENT> Service;
};

TEST_F(CorrespondancesENT, CreerDepuisLHexadecimalPuisDoublonRefuse) {
  const Chaine identHexa = Hexa(u"martin.p");
  uint32_t numero = 0;
  Service->Creer(GRCE_Professeur, identHexa, u"ent-0042", numero);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(Lire(numero).GenreRessource, GRCE_Professeur);
  EXPECT_EQ(Lire(numero).IdentVIRAMEL.EnHexa(), identHexa);
  EXPECT_EQ(Lire(numero).IdentENT, u"ent-0042");

  const std::string avant = B.EtatComplet();
  uint32_t autre = 0;
  EXPECT_THROW(Service->Creer(GRCE_Professeur, identHexa, u"ent-0042", autre), EExceptionCreationImpossible);
  EXPECT_THROW(Service->Creer(GRCE_Eleve, identHexa.substr(1), u"ent-0043", autre), EConvertError);
  EXPECT_EQ(B.EtatComplet(), avant);
  Service->Creer(GRCE_Eleve, identHexa, u"ent-0042", autre);
  EXPECT_NE(autre, 0u);

  Service->ModifierIdentENT(numero, u"ent-0099");
  EXPECT_EQ(Lire(numero).IdentENT, u"ent-0099");
  EXPECT_THROW(Service->ModifierIdentENT(0, u"x"), EExceptionArticleInexistant);
}

TEST_F(CorrespondancesENT, SurModeleEtSuppressions) {
  TypeCorrespondanceENT modele;
  B.Base().XiCorrespondanceENT()->InitialiserArticle(modele);
  modele.GenreRessource = GRCE_Responsable;
  modele.IdentVIRAMEL.SetLogin(u"parent");
  modele.IdentENT = u"p-1";
  uint32_t premier = 0;
  Service->CreerSurModele(modele, premier);
  EXPECT_NE(modele.Ident, 0u);
  modele.IdentENT = u"p-2";
  uint32_t second = 0;
  Service->CreerSurModele(modele, second);
  B.Base().XiCorrespondanceENT()->Supprimer(second);

  const IPtr<IResultat> resultat = Service->SupprimerTableau({second, premier}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  const IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(resultat.get());
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NumerosEnErreur().Length(), 1);
  EXPECT_FALSE(B.Base().XiCorrespondanceENT()->ArticleExiste(premier));
  EXPECT_THROW(Service->Supprimer(premier), EExceptionArticleInexistant);
}

// ---- outside mail accounts

class ComptesLiveEdu : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceLiveEduUtilisateur>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_LiveEduUtilisateur::ServiceLiveEduUtilisateur(B.Liste(), Service);
    // The account service's double creates the row as the real one does,
    // then fails when asked to.
    D.Simuler(DescriptionServiceLiveEdu, [this](int32_t, void* const* AArguments) {
      TypeLiveEdu compte;
      B.Base().XiLiveEdu()->InitialiserArticle(compte);
      compte.Email = ArgumentService<Chaine>(AArguments, 0);
      compte.MotDePasse.SetMotDePasseBrut(ArgumentService<Chaine>(AArguments, 1));
      ArgumentService<uint32_t>(AArguments, 2) = B.Base().XiLiveEdu()->Creer(compte);
      if (FEchouerApresCreation) throw Exception(u"compte refusé");
    });
  }
  void TearDown() override { Service.reset(); }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceLiveEduUtilisateur> Service;
  bool FEchouerApresCreation = false;
};

// The person's link, whatever the person's table.
template <class T>
uint32_t LienLiveEdu(TXiClientServeur<T>& ATable, uint32_t ANumero) {
  T personne;
  ATable.LireArticle(ANumero, personne);
  return personne.NumeroLiveEdu;
}

TEST_F(ComptesLiveEdu, ChaquePersonneLieeASonNouveauCompte) {
  TBaseXiTrv& base = B.Base();
  const uint32_t eleve = B.CreerEleve(u"DUPONT", 0);
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  TypeResponsable responsable;
  base.XiResponsable()->InitialiserArticle(responsable);
  responsable.NumeroAuthentifiant = B.CreerAuthentifiant(u"resp");
  responsable.NumeroAuthentifiantENT = B.CreerAuthentifiant(u"resp.ent");
  const uint32_t numeroResponsable = base.XiResponsable()->Creer(responsable);
  TypePersonnel personnel;
  base.XiPersonnel()->InitialiserArticle(personnel);
  personnel.NumeroAuthentifiant = B.CreerAuthentifiant(u"perso");
  personnel.NumeroAuthentifiantENT = B.CreerAuthentifiant(u"perso.ent");
  const uint32_t numeroPersonnel = base.XiPersonnel()->Creer(personnel);

  struct Cas {
    const char* Nom;
    std::function<void(const Chaine&)> Creer;
    std::function<uint32_t()> Lien;
  };
  const Cas cas[] = {
      {"élève", [&](const Chaine& AEmail) { Service->CreerLiveEduEleve(eleve, AEmail, u"Mdp-1"); },
       [&] { return LienLiveEdu(*base.XiEleve(), eleve); }},
      {"professeur", [&](const Chaine& AEmail) { Service->CreerLiveEduProfesseur(professeur, AEmail, u"Mdp-1"); },
       [&] { return LienLiveEdu(*base.XiProfesseur(), professeur); }},
      {"responsable",
       [&](const Chaine& AEmail) { Service->CreerLiveEduResponsable(numeroResponsable, AEmail, u"Mdp-1"); },
       [&] { return LienLiveEdu(*base.XiResponsable(), numeroResponsable); }},
      {"personnel", [&](const Chaine& AEmail) { Service->CreerLiveEduPersonnel(numeroPersonnel, AEmail, u"Mdp-1"); },
       [&] { return LienLiveEdu(*base.XiPersonnel(), numeroPersonnel); }},
  };
  for (const Cas& c : cas) {
    const Chaine email = DepuisUtf8(std::string(c.Nom)) + u"@exemple.fr";
    c.Creer(email);
    const uint32_t compte = c.Lien();
    ASSERT_TRUE(base.XiLiveEdu()->ArticleExiste(compte)) << c.Nom;
    EXPECT_EQ(base.XiLiveEdu()->GetEmail(compte), email) << c.Nom;
    EXPECT_EQ(D.Journal().back(), "IServiceLiveEdu.Creer(\"" + VersUtf8(email) + "\",\"********\")") << c.Nom;
  }
  // A second account replaces the link; the first stays in its table.
  const uint32_t premier = LienLiveEdu(*base.XiEleve(), eleve);
  Service->CreerLiveEduEleve(eleve, u"autre@exemple.fr", u"Mdp-2");
  EXPECT_NE(LienLiveEdu(*base.XiEleve(), eleve), premier);
  EXPECT_TRUE(base.XiLiveEdu()->ArticleExiste(premier));
}

TEST_F(ComptesLiveEdu, UnEchecLaisseLEleveInchange) {
  const uint32_t eleve = B.CreerEleve(u"DUPONT", 0);
  const std::string avant = B.EtatComplet();
  FEchouerApresCreation = true;
  EXPECT_THROW(Service->CreerLiveEduEleve(eleve, u"dupont@exemple.fr", u"Mdp-1"), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_EQ(D.NombreAppels(), 1);

  // A pupil without row: refused before the account service is called.
  FEchouerApresCreation = false;
  EXPECT_THROW(Service->CreerLiveEduEleve(eleve + 100, u"x@exemple.fr", u"Mdp-1"), EExceptionArticleInexistant);
  EXPECT_EQ(D.NombreAppels(), 1);
  EXPECT_EQ(B.EtatComplet(), avant);
}

}  // namespace ServicesAuthentifiantTest
