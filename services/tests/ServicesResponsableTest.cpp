// The guardians' service: creation with its contact row and default
// credentials, the identity check (names, civility, first address line),
// the whole-row changes, the contact modifiers that make the contact row on
// first need, and the credentials: hexadecimal texts decoded before
// anything changes, the workspace login taking the CAS identity away, the
// initial credential of a genre, and no login or password in a message.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/tests/ResponsablesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Eleve.h"

namespace ServicesResponsableTest {

using namespace ResponsablesEssai;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

constexpr char16_t kModificationImpossible[] = u"Modification impossible";
constexpr char16_t kHexaIncorrect[] = u"Valeur héxadécimale incorrecte";

using ResponsableEssai = TResponsablesEssai;

// The record's values without its ident, as the journal prints them.
std::string Valeurs(TypeCoordonnees ACoordonnees) {
  ACoordonnees.Ident = 0;
  return TDoublesServices::Valeur(&ACoordonnees, &TypeInfo_TypeCoordonnees);
}

// ---- Creation and identity

TEST_F(ResponsableEssai, CreerDonneUneAdresseEtLesAuthentifiantsParDefaut) {
  const uint32_t r = Creer(u"MARTIN", u"3 rue des Lilas");
  const TypeResponsable responsable = Responsable(r);
  EXPECT_EQ(responsable.Nom, u"MARTIN");
  EXPECT_EQ(responsable.Prenoms, u"Anne");
  EXPECT_EQ(responsable.NumeroCivilite, Madame);
  EXPECT_TRUE(responsable.EstExtrait);
  // The contact row holds the first address line and nothing else.
  TypeCoordonnees attendu;
  Coordonnees().InitialiserArticle(attendu);
  attendu.Adresse1 = u"3 rue des Lilas";
  EXPECT_EQ(Valeurs(Coordonnee(responsable.NumeroCoordonnees)), Valeurs(attendu));
  const TypeAuthentifiant propre = Authentifiant(responsable.NumeroAuthentifiant);
  EXPECT_EQ(propre.GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(propre.GenreConnexion, GConnex_Resp);
  EXPECT_FALSE(propre.Login.GetLogin().empty());
  EXPECT_EQ(propre.MotDePasse.GetMotDePasse().size(), 12u);
  const TypeAuthentifiant ent = Authentifiant(responsable.NumeroAuthentifiantENT);
  EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(ent.GenreConnexion, GConnex_Resp);
  EXPECT_EQ(ent.Login.GetLogin().size(), 16u);
  EXPECT_EQ(ent.MotDePasse.GetMotDePasse(), u"");
  EXPECT_EQ(responsable.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Authentifiants().NbArticles(), 2u);
}

TEST_F(ResponsableEssai, SecondeCreationDeLaMemeIdentiteRefuseeSansRienLaisser) {
  Creer(u"MARTIN", u"3 rue des Lilas");
  const std::string avant = B.EtatComplet();
  uint32_t numero = 0;
  EXPECT_EQ(MessageDe([&] { Service->Creer(u"MARTIN", u"Anne", u"3 rue des Lilas", Madame, numero); }),
            kModificationImpossible);
  EXPECT_EQ(B.EtatComplet(), avant);
  // Another civility, first name or first line is another guardian.
  Service->Creer(u"MARTIN", u"Anne", u"3 rue des Lilas", Monsieur, numero);
  Service->Creer(u"MARTIN", u"Anne", u"5 rue des Lilas", Madame, numero);
  Service->Creer(u"MARTIN", u"Paul", u"3 rue des Lilas", Madame, numero);
  EXPECT_EQ(Responsables().NbArticles(), 4u);
  // A civility without row is refused before anything.
  EXPECT_THROW(Service->Creer(u"DURAND", u"Anne", u"", 9999, numero), EExceptionArticleInexistant);
}

TEST_F(ResponsableEssai, CreationCompleteRefuseeDefaitSesLignes) {
  Creer(u"MARTIN", u"3 rue des Lilas");
  const std::string avant = B.EtatComplet();
  TypeCoordonnees coordonnees;
  Coordonnees().InitialiserArticle(coordonnees);
  coordonnees.Adresse1 = u"3 rue des Lilas";
  TypeAuthentifiant propre;
  Authentifiants().InitialiserArticle(propre);
  propre.Login.SetLogin(u"anne.martin2");
  TypeAuthentifiant ent = propre;
  ent.GenreAuthentifiant = GAut_ENT;
  uint32_t numero = 0;
  EXPECT_EQ(MessageDe([&] {
              Service->CreerAvecInfosComplet(u"MARTIN", u"Anne", 0, Madame, 0, 7, false, true, 1, 2, 3, coordonnees,
                                             propre, ent, numero);
            }),
            kModificationImpossible);
  EXPECT_EQ(B.EtatComplet(), avant);
  // Elsewhere it goes through, with the given credentials as they are.
  coordonnees.Adresse1 = u"9 place Verte";
  Service->CreerAvecInfosComplet(u"MARTIN", u"Anne", 0, Madame, 0, 7, true, true, 1, 2, 3, coordonnees, propre, ent,
                                 numero);
  const TypeResponsable cree = Responsable(numero);
  EXPECT_EQ(Authentifiant(cree.NumeroAuthentifiant).Login.GetLogin(), propre.Login.GetLogin());
  EXPECT_EQ(Authentifiant(cree.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Coordonnee(cree.NumeroCoordonnees).Adresse1, u"9 place Verte");
  EXPECT_EQ(cree.IdPrv, 7u);
  EXPECT_TRUE(cree.EstDelegue);
  EXPECT_EQ(cree.NbEnfantsEtablissement, 3u);
  // Without credentials, the defaults.
  coordonnees.Adresse1 = u"11 place Verte";
  Service->CreerAvecInfosCompletAuthDefaut(u"MARTIN", u"Anne", 0, Madame, 0, 8, false, false, 0, 0, 0, coordonnees,
                                           numero);
  EXPECT_EQ(Authentifiant(Responsable(numero).NumeroAuthentifiant).MotDePasse.GetMotDePasse().size(), 12u);
}

TEST_F(ResponsableEssai, Adresse1VerifieLIdentiteSaufLaSienne) {
  const uint32_t a = Creer(u"MARTIN", u"3 rue des Lilas");
  const uint32_t b = Creer(u"MARTIN", u"5 rue des Lilas");
  Service->ModifierAdresse1(a, u"3 rue des Lilas");
  const std::string avant = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { Service->ModifierAdresse1(b, u"3 rue des Lilas"); }), kModificationImpossible);
  EXPECT_EQ(B.EtatComplet(), avant);
  Service->ModifierAdresse1(b, u"7 rue des Lilas");
  EXPECT_EQ(Coordonnee(Responsable(b).NumeroCoordonnees).Adresse1, u"7 rue des Lilas");
}

// ---- Whole-row changes

TEST_F(ResponsableEssai, ModeleSansAuthentifiantsGardeCeuxDuResponsable) {
  const uint32_t r = Creer(u"MARTIN");
  const TypeResponsable avant = Responsable(r);
  TypeResponsable modele = avant;
  modele.NumeroAuthentifiant = 0;
  modele.NumeroAuthentifiantENT = 0;
  modele.Prenoms = u"Anne-Marie";
  modele.NbEnfantsACharge = 2;
  Service->ModifierSurModele(r, modele);
  const TypeResponsable apres = Responsable(r);
  EXPECT_EQ(apres.Prenoms, u"Anne-Marie");
  EXPECT_EQ(apres.NbEnfantsACharge, 2u);
  EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(apres.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
  EXPECT_EQ(apres.NumeroCoordonnees, avant.NumeroCoordonnees);
  EXPECT_EQ(Authentifiants().NbArticles(), 2u);
}

TEST_F(ResponsableEssai, ModeleAvecLAdresseDUnEleveRefuseSansChangement) {
  const uint32_t r = Creer(u"MARTIN");
  const uint32_t adresse = B.CreerCoordonnees(u"eleve@ecole.fr");
  B.CreerEleve(u"Martin", adresse);
  const std::string avant = B.EtatComplet();
  TypeResponsable modele = Responsable(r);
  modele.NumeroCoordonnees = adresse;
  EXPECT_EQ(MessageDe([&] { Service->ModifierSurModele(r, modele); }), kModificationImpossible);
  EXPECT_EQ(B.EtatComplet(), avant);
  // So is another guardian's credential.
  const uint32_t autre = Creer(u"DURAND");
  const std::string avantAutre = B.EtatComplet();
  modele = Responsable(r);
  modele.NumeroAuthentifiant = Responsable(autre).NumeroAuthentifiant;
  EXPECT_EQ(MessageDe([&] { Service->ModifierSurModele(r, modele); }), kModificationImpossible);
  EXPECT_EQ(B.EtatComplet(), avantAutre);
  modele = Responsable(r);
  // A free row is taken over and the old one deleted.
  const uint32_t ancienne = Responsable(r).NumeroCoordonnees;
  const uint32_t libre = B.CreerCoordonnees(u"libre@ecole.fr");
  modele.NumeroCoordonnees = libre;
  Service->ModifierSurModele(r, modele);
  EXPECT_EQ(Responsable(r).NumeroCoordonnees, libre);
  EXPECT_FALSE(Coordonnees().ArticleExiste(ancienne));
}

TEST_F(ResponsableEssai, ModeleAvecCoordonneesSansLigneEnCreeUne) {
  const uint32_t r = SansCoordonnees(u"MARTIN");
  TypeCoordonnees coordonnees;
  Coordonnees().InitialiserArticle(coordonnees);
  coordonnees.Adresse1 = u"2 allée Grise";
  TypeResponsable modele = Responsable(r);
  Service->ModifierSurModeleAvecCoordonnees(r, modele, coordonnees);
  const uint32_t cree = Responsable(r).NumeroCoordonnees;
  ASSERT_TRUE(Coordonnees().ArticleExiste(cree));
  EXPECT_EQ(Coordonnee(cree).Adresse1, u"2 allée Grise");
  // Then the same row is changed.
  coordonnees.Adresse1 = u"4 allée Grise";
  Service->ModifierSurModeleAvecCoordonnees(r, modele, coordonnees);
  EXPECT_EQ(Responsable(r).NumeroCoordonnees, cree);
  EXPECT_EQ(Coordonnee(cree).Adresse1, u"4 allée Grise");
}

// ---- Contact modifiers

TEST_F(ResponsableEssai, ModificateurSansLigneCreeLaLigneDeCeSeulChamp) {
  struct Cas {
    const char* Nom;
    std::function<void(IServiceResponsable&, uint32_t, int)> Appel;  // the int tells the first from the second
    std::function<void(TypeCoordonnees&, int)> Champ;
  };
  const Cas cas[] = {
      {"Adresse2", [](auto& S, uint32_t N, int I) { S.ModifierAdresse2(N, I ? u"b" : u"a"); },
       [](TypeCoordonnees& C, int I) { C.Adresse2 = I ? u"b" : u"a"; }},
      {"Adresse3", [](auto& S, uint32_t N, int I) { S.ModifierAdresse3(N, I ? u"b" : u"a"); },
       [](TypeCoordonnees& C, int I) { C.Adresse3 = I ? u"b" : u"a"; }},
      {"Adresse4", [](auto& S, uint32_t N, int I) { S.ModifierAdresse4(N, I ? u"b" : u"a"); },
       [](TypeCoordonnees& C, int I) { C.Adresse4 = I ? u"b" : u"a"; }},
      {"CodePostal", [](auto& S, uint32_t N, int I) { S.ModifierCodePostal(N, I ? u"75002" : u"75001"); },
       [](TypeCoordonnees& C, int I) { C.CodePostal = I ? u"75002" : u"75001"; }},
      {"TelephoneFixe", [](auto& S, uint32_t N, int I) { S.ModifierTelephoneFixe(N, I ? u"0102" : u"0101"); },
       [](TypeCoordonnees& C, int I) { C.TelephoneFixe = I ? u"0102" : u"0101"; }},
      {"TelephonePortable", [](auto& S, uint32_t N, int I) { S.ModifierTelephonePortable(N, I ? u"0602" : u"0601"); },
       [](TypeCoordonnees& C, int I) { C.TelephonePortable.Numero = I ? u"0602" : u"0601"; }},
      {"Indicatif", [](auto& S, uint32_t N, int I) { S.ModifierIndicatif(N, I ? u"+32" : u"+33"); },
       [](TypeCoordonnees& C, int I) { C.TelephonePortable.Indicatif = I ? u"+32" : u"+33"; }},
      {"TelephoneBureau", [](auto& S, uint32_t N, int I) { S.ModifierTelephoneBureau(N, I ? u"0302" : u"0301"); },
       [](TypeCoordonnees& C, int I) { C.AutreTelephone = I ? u"0302" : u"0301"; }},
      {"AdressePrivee", [](auto& S, uint32_t N, int I) { S.ModifierAdressePrivee(N, I == 0); },
       [](TypeCoordonnees& C, int I) { C.AdressePrivee = I == 0; }},
      {"AutorisationSMS", [](auto& S, uint32_t N, int I) { S.ModifierAutorisationSMS(N, I == 0); },
       [](TypeCoordonnees& C, int I) { C.SMSAutorise = I == 0; }},
      {"AutorisationEmail", [](auto& S, uint32_t N, int I) { S.ModifierAutorisationEmail(N, I != 0); },
       [](TypeCoordonnees& C, int I) { C.EmailAutorise = I != 0; }},
      {"AutorisationCourrierPapier",
       [](auto& S, uint32_t N, int I) { S.ModifierAutorisationCourrierPapier(N, I != 0); },
       [](TypeCoordonnees& C, int I) { C.CourrierPapierAutorise = I != 0; }},
  };
  Chaine nom = u"A";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    nom += u"A";
    const uint32_t r = SansCoordonnees(nom);
    const uint32_t lignes = Coordonnees().NbArticles();
    c.Appel(*Service, r, 0);
    const uint32_t cree = Responsable(r).NumeroCoordonnees;
    ASSERT_TRUE(Coordonnees().ArticleExiste(cree));
    EXPECT_EQ(Coordonnees().NbArticles(), lignes + 1);
    TypeCoordonnees attendu;
    Coordonnees().InitialiserArticle(attendu);
    c.Champ(attendu, 0);
    EXPECT_EQ(Valeurs(Coordonnee(cree)), Valeurs(attendu));
    // A second change goes to that row.
    c.Appel(*Service, r, 1);
    EXPECT_EQ(Responsable(r).NumeroCoordonnees, cree);
    c.Champ(attendu, 1);
    EXPECT_EQ(Valeurs(Coordonnee(cree)), Valeurs(attendu));
  }
}

TEST_F(ResponsableEssai, EmailCorrigeToujoursLeConsentementDUneLigneExistante) {
  const uint32_t avecLigne = Creer(u"MARTIN");
  const uint32_t sansLigne = SansCoordonnees(u"DURAND");
  // The contact service as a double that keeps the rows it is asked to make.
  TXiCoordonnees* table = &Coordonnees();
  Doubles->Simuler(DescriptionServiceCoordonnees, [table](int32_t ASlot, void* const* AArguments) {
    if (Chaine(DescriptionServiceCoordonnees.Methodes[ASlot].Nom) != u"CreerSurModele") return;
    ArgumentService<uint32_t>(AArguments, 1) = table->Creer(ArgumentService<TypeCoordonnees>(AArguments, 0));
  });
  const std::string ligne = N(Responsable(avecLigne).NumeroCoordonnees);
  Service->ModifierEmail(avecLigne, u"a@b.fr", false);
  Service->ModifierEmail(sansLigne, u"c@d.fr", false);
  const uint32_t creee = Responsable(sansLigne).NumeroCoordonnees;
  ASSERT_TRUE(Coordonnees().ArticleExiste(creee));
  TypeCoordonnees vide;
  Coordonnees().InitialiserArticle(vide);
  const std::vector<std::string> attendu = {
      "IServiceCoordonnees.ModifierEmail(" + ligne + ",\"a@b.fr\",1)",
      "IServiceCoordonnees.CreerSurModele(" + TDoublesServices::Valeur(&vide, &TypeInfo_TypeCoordonnees) + ")",
      "IServiceCoordonnees.ModifierEmail(" + N(creee) + ",\"c@d.fr\",0)",
  };
  EXPECT_EQ(Doubles->Journal(), attendu);
}

TEST_F(ResponsableEssai, ModifierCoordonneesDonneUneLigneLibre) {
  const uint32_t r = Creer(u"MARTIN");
  const uint32_t ancienne = Responsable(r).NumeroCoordonnees;
  const uint32_t libre = B.CreerCoordonnees(u"x@y.fr");
  Service->ModifierCoordonnees(r, libre, false);
  EXPECT_EQ(Responsable(r).NumeroCoordonnees, libre);
  // Without deletion the old row stays.
  EXPECT_TRUE(Coordonnees().ArticleExiste(ancienne));
  const uint32_t autre = Creer(u"DURAND");
  const std::string avant = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { Service->ModifierCoordonnees(autre, libre, true); }), kModificationImpossible);
  EXPECT_EQ(B.EtatComplet(), avant);
}

// ---- Record fields

TEST_F(ResponsableEssai, ReferencesVerifieesAvantToutChangement) {
  const uint32_t r = Creer(u"MARTIN");
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(Service->ModifierCivilite(r, 9999), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierSituation(r, 9999), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierProfession(r, 9999), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), avant);
  Service->ModifierCivilite(r, 0);
  Service->ModifierNom(r, u"MARTIN-DURAND");
  Service->ModifierNbEnfantsSecondDegre(r, 4);
  Service->ModifierIdPrv(r, 1234);
  const TypeResponsable apres = Responsable(r);
  EXPECT_EQ(apres.NumeroCivilite, 0u);
  EXPECT_EQ(apres.Nom, u"MARTIN-DURAND");
  EXPECT_EQ(apres.NbEnfantsSecondDegre, 4u);
  EXPECT_EQ(apres.IdPrv, 1234u);
}

// ---- Credentials

TEST_F(ResponsableEssai, TextesHexadecimauxLusAvantToutChangement) {
  const uint32_t r = Creer(u"MARTIN");
  Service->ModifierLoginCAS(r, LoginHexa(u"martin.cas"));
  const TypeResponsable responsable = Responsable(r);
  struct Cas {
    const char* Nom;
    size_t Longueur;  // of a correct text
    std::function<IPtr<IResultat>(const Chaine&)> Appel;
    std::function<Chaine(const Chaine&)> Correct;
    std::function<Chaine()> Stocke;
  };
  const Cas cas[] = {
      {"ModifierLogin", 136, [&](const Chaine& T) { return Service->ModifierLogin(r, T); }, LoginHexa,
       [&] { return Authentifiant(responsable.NumeroAuthentifiant).Login.GetLogin(); }},
      {"ModifierLoginENT", 136, [&](const Chaine& T) { return Service->ModifierLoginENT(r, T); }, LoginHexa,
       [&] { return Authentifiant(responsable.NumeroAuthentifiantENT).Login.GetLogin(); }},
      {"ModifierLoginCAS", 136, [&](const Chaine& T) { return Service->ModifierLoginCAS(r, T); }, LoginHexa,
       [&] { return Authentifiant(Responsable(r).NumeroAuthentifiantCAS).Login.GetLogin(); }},
      {"ModifierMotDePasse", 56, [&](const Chaine& T) { return Service->ModifierMotDePasse(r, T, true); },
       MotDePasseHexa, [&] { return Authentifiant(responsable.NumeroAuthentifiant).MotDePasse.GetMotDePasse(); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const Chaine correct = c.Correct(u"valeur1");
    ASSERT_EQ(correct.size(), c.Longueur);
    Chaine nonHexa = correct;
    nonHexa[3] = u'G';
    const Chaine mauvais[] = {u"", correct.substr(1), nonHexa, correct + u"00", correct.substr(2)};
    const std::string avant = B.EtatComplet();
    for (const Chaine& texte : mauvais) {
      EXPECT_EQ(MessageDe([&] { c.Appel(texte); }), kHexaIncorrect) << texte.size();
      EXPECT_THROW(c.Appel(texte), EConvertError);
      EXPECT_EQ(B.EtatComplet(), avant);
    }
    EXPECT_EQ(c.Appel(correct), nullptr);
    TypeLoginCrypte attendu{};
    attendu.DepuisHexa(LoginHexa(u"valeur1"));
    TypeMotDePasseCrypte attenduMotDePasse{};
    attenduMotDePasse.DepuisHexa(MotDePasseHexa(u"valeur1"));
    EXPECT_EQ(c.Stocke(), c.Longueur == 136 ? attendu.GetLogin() : attenduMotDePasse.GetMotDePasse());
  }
  EXPECT_TRUE(Authentifiant(responsable.NumeroAuthentifiant).MasquerMDP);
}

TEST_F(ResponsableEssai, LoginENTRetireLIdentiteCAS) {
  const uint32_t r = Creer(u"MARTIN");
  Service->ModifierLoginCAS(r, LoginHexa(u"martin.cas"));
  const uint32_t cas = Responsable(r).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Authentifiants().ArticleExiste(cas));
  EXPECT_EQ(Authentifiant(cas).GenreAuthentifiant, GAut_CAS);
  // The CAS login is renamed in place.
  Service->ModifierLoginCAS(r, LoginHexa(u"martin.cas2"));
  EXPECT_EQ(Responsable(r).NumeroAuthentifiantCAS, cas);
  Service->ModifierLoginENT(r, LoginHexa(u"martin.ent"));
  EXPECT_FALSE(Authentifiants().ArticleExiste(cas));
  EXPECT_EQ(Responsable(r).NumeroAuthentifiantCAS, 0u);
  TypeLoginCrypte attendu{};
  attendu.SetLogin(u"martin.ent");
  EXPECT_EQ(Authentifiant(Responsable(r).NumeroAuthentifiantENT).Login.GetLogin(), attendu.GetLogin());
  // The whole workspace credential does the same.
  Service->ModifierLoginCAS(r, LoginHexa(u"martin.cas3"));
  const uint32_t cas3 = Responsable(r).NumeroAuthentifiantCAS;
  TypeAuthentifiant ent = Authentifiant(Responsable(r).NumeroAuthentifiantENT);
  Service->ModifierAuthentifiantENT(r, ent, false);
  EXPECT_FALSE(Authentifiants().ArticleExiste(cas3));
  EXPECT_EQ(Responsable(r).NumeroAuthentifiantCAS, 0u);
}

TEST_F(ResponsableEssai, SansAuthentifiantPropre) {
  const uint32_t r = Creer(u"MARTIN");
  const uint32_t propre = Responsable(r).NumeroAuthentifiant;
  const uint32_t ent = Responsable(r).NumeroAuthentifiantENT;
  ChangerBrut(r, [](TypeResponsable& R) {
    R.NumeroAuthentifiant = 0;
    R.NumeroAuthentifiantENT = 0;
  });
  ASSERT_TRUE(Authentifiants().Supprimer(propre));
  ASSERT_TRUE(Authentifiants().Supprimer(ent));
  const std::string avant = B.EtatComplet();
  // The password of a guardian without own credential: nothing, no refusal.
  EXPECT_EQ(Service->ModifierMotDePasse(r, MotDePasseHexa(u"secret"), false), nullptr);
  EXPECT_EQ(B.EtatComplet(), avant);
  // A login is refused, and names no value.
  EXPECT_EQ(MessageDe([&] { Service->ModifierLogin(r, LoginHexa(u"martin")); }), kModificationImpossible);
  EXPECT_EQ(MessageDe([&] { Service->ModifierLoginENT(r, LoginHexa(u"martin")); }), kModificationImpossible);
  EXPECT_EQ(B.EtatComplet(), avant);
  // The defaults give them back.
  Service->AffecterAuthentifiantParDefaut(r);
  Service->AffecterAuthentifiantENTParDefaut(r);
  EXPECT_EQ(Authentifiant(Responsable(r).NumeroAuthentifiant).GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(Authentifiant(Responsable(r).NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
}

TEST_F(ResponsableEssai, AuthentifiantInitialDeGenre) {
  const uint32_t r = Creer(u"MARTIN");
  Service->ModifierLoginCAS(r, LoginHexa(u"martin.cas"));
  const TypeResponsable avant = Responsable(r);
  const std::string etat = B.EtatComplet();
  Service->AffecterAuthentifiantInitialDeGenre(r, GAut_Tessarin);
  EXPECT_EQ(B.EtatComplet(), etat);
  // The own credential replaced; the old one is not deleted here.
  Service->AffecterAuthentifiantInitialDeGenre(r, GAut_Tarvik);
  const TypeResponsable apres = Responsable(r);
  EXPECT_NE(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_TRUE(Authentifiants().ArticleExiste(avant.NumeroAuthentifiant));
  EXPECT_EQ(Authentifiant(apres.NumeroAuthentifiant).GenreConnexion, GConnex_Resp);
  Service->AffecterAuthentifiantInitialDeGenre(r, GAut_CAS);
  EXPECT_EQ(Responsable(r).NumeroAuthentifiantCAS, 0u);
  EXPECT_TRUE(Authentifiants().ArticleExiste(avant.NumeroAuthentifiantCAS));
  // The credentials service re-equips the guardian before it deletes.
  const uint32_t ent = apres.NumeroAuthentifiantENT;
  ServicesInvocables::Service<IServiceAuthentifiant>(B.Liste())->Supprimer(ent);
  EXPECT_FALSE(Authentifiants().ArticleExiste(ent));
  EXPECT_TRUE(Authentifiants().ArticleExiste(Responsable(r).NumeroAuthentifiantENT));
  EXPECT_NE(Responsable(r).NumeroAuthentifiantENT, ent);
}

TEST_F(ResponsableEssai, TableauxDeValeursGenerees) {
  const uint32_t a = Creer(u"MARTIN");
  const uint32_t b = Creer(u"DURAND");
  const Chaine mdpA = Authentifiant(Responsable(a).NumeroAuthentifiant).MotDePasse.GetMotDePasse();
  EXPECT_EQ(Service->ModifierMotDePasseAleatoireTableau(std::vector<uint32_t>{a, b}, OOT_AnnulerSiErreur), nullptr);
  const Chaine nouveauA = Authentifiant(Responsable(a).NumeroAuthentifiant).MotDePasse.GetMotDePasse();
  EXPECT_EQ(nouveauA.size(), 12u);
  EXPECT_NE(nouveauA, mdpA);
  EXPECT_EQ(Service->ModifierLoginSelonModeTableau(std::vector<uint32_t>{a, b}, MCL_Nom, OOT_AnnulerSiErreur),
            nullptr);
  EXPECT_NE(Authentifiant(Responsable(a).NumeroAuthentifiant).Login.GetLogin(),
            Authentifiant(Responsable(b).NumeroAuthentifiant).Login.GetLogin());
  const Chaine entA = Authentifiant(Responsable(a).NumeroAuthentifiantENT).Login.GetLogin();
  EXPECT_EQ(Service->ModifierLoginENTTableau(std::vector<uint32_t>{a}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_NE(Authentifiant(Responsable(a).NumeroAuthentifiantENT).Login.GetLogin(), entA);
}

// The three arrays of generated credentials count each guardian changed:
// two changed and one missing give two successes and one failure under
// every option, and a failure that is a cancellation does not make the
// whole a cancellation while other guardians went through.
TEST_F(ResponsableEssai, TableauxDeValeursGenereesComptentLesResponsablesModifies) {
  const uint32_t a = Creer(u"MARTIN");
  const uint32_t b = Creer(u"DURAND");
  const uint32_t absent = 999;
  struct Cas {
    const char* Nom;
    std::function<IPtr<IResultat>(IServiceResponsable&, const std::vector<uint32_t>&, TypeOptionOperationTableau)>
        Appel;
  };
  const Cas cas[] = {
      {"ModifierLoginSelonModeTableau",
       [](IServiceResponsable& S, const std::vector<uint32_t>& T, TypeOptionOperationTableau O) {
         return S.ModifierLoginSelonModeTableau(T, MCL_Nom, O);
       }},
      {"ModifierMotDePasseAleatoireTableau",
       [](IServiceResponsable& S, const std::vector<uint32_t>& T, TypeOptionOperationTableau O) {
         return S.ModifierMotDePasseAleatoireTableau(T, O);
       }},
      {"ModifierLoginENTTableau",
       [](IServiceResponsable& S, const std::vector<uint32_t>& T, TypeOptionOperationTableau O) {
         return S.ModifierLoginENTTableau(T, O);
       }},
  };
  for (const Cas& c : cas) {
    for (const TypeOptionOperationTableau option : {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
      const IPtr<IResultatOperationTableau> partiel = Partiel(c.Appel(*Service, {a, b, absent}, option));
      ASSERT_TRUE(partiel) << c.Nom << " " << option;
      EXPECT_EQ(partiel->NombreReussites(), 2) << c.Nom << " " << option;
      EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{absent})) << c.Nom << " " << option;
    }
    try {
      c.Appel(*Service, {a, b, absent}, OOT_AnnulerSiErreur);
      ADD_FAILURE() << c.Nom << " : aucune exception";
    } catch (EResultat& e) {
      const IPtr<IResultatOperationTableau> partiel = Partiel(e.GetResultat());
      ASSERT_TRUE(partiel) << c.Nom;
      EXPECT_EQ(partiel->NombreReussites(), 2) << c.Nom;
    }
    const IPtr<IResultatOperationTableau> tous = Partiel(c.Appel(*Service, {a, b}, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(tous) << c.Nom;
    EXPECT_EQ(tous->NombreReussites(), 2) << c.Nom;
  }

  // The credentials service cancels the change of the second guardian's
  // own or workspace credential.
  const uint32_t propreB = Responsable(b).NumeroAuthentifiant;
  const uint32_t entB = Responsable(b).NumeroAuthentifiantENT;
  Doubles->Simuler(DescriptionServiceAuthentifiant, [&](int32_t, void* const* AArguments) {
    const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
    if (numero == propreB || numero == entB) throw EResultat(IPtr<IResultat>(new TErreurAnnulation(u"abandonné")));
  });
  for (const Cas& c : cas) {
    const IPtr<IResultatOperationTableau> partiel =
        Partiel(c.Appel(*Service, {a, b}, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(partiel) << c.Nom;
    EXPECT_EQ(partiel->NombreReussites(), 1) << c.Nom;
    EXPECT_EQ(Numeros(partiel->NumerosAnnules()), (std::vector<uint32_t>{b})) << c.Nom;
    EXPECT_TRUE(partiel->EstErreur()) << c.Nom;
    EXPECT_FALSE(partiel->EstAnnulation()) << c.Nom;
  }
}

}  // namespace ServicesResponsableTest
