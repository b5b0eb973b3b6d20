// The staff service: creation with the member's own and workspace
// credentials and every class of the base, undone whole when a class
// cannot be attached; the whole-row replacement that keeps his credentials
// his alone; the function's effect on his rights; the link with a user; his
// logins and password, given as hexadecimal text and refused malformed
// before anything changes; the workspace login that takes the CAS identity
// away; the initial credentials; the array forms; and no login or password
// text in a message, a partial result or an event journal.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/PersonnelsEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/SecretsHexaEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"

namespace ServicesPersonnelTest {

using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using SecretsHexaEssai::LoginHexa;
using SecretsHexaEssai::MotDePasseHexa;

constexpr char16_t kModificationImpossible[] = u"Modification impossible";
constexpr char16_t kHexaIncorrect[] = u"Valeur héxadécimale incorrecte";

class MembresPersonnel : public TPersonnelsEssai {
 protected:
  uint32_t Classe(const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    return LignesEssai::LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t Fonction(TypeGenreFonctionPersonnel AGenre) {
    return LignesEssai::CreerLigne<TypeFonctionPersonnel>(*Base().XiFonctionPersonnel(), [&](TypeFonctionPersonnel& F) {
      F.Nom = u"Fonction " + IntToStr(static_cast<int32_t>(AGenre));
      F.GenreFonction = AGenre;
    });
  }
};

// ---- Creation

TEST_F(MembresPersonnel, CreerAvecTroisClasses) {
  const uint32_t classes[] = {Classe(u"6A"), Classe(u"5B"), Classe(u"4C")};
  const int32_t authentifiants = Authentifiants().NbArticles();
  uint32_t numero = 0;
  EXPECT_EQ(Service->Creer(u"DUPONT", u"Jean", numero), nullptr);
  ASSERT_TRUE(Personnels().ArticleExiste(numero));
  const TypePersonnel p = Personnel(numero);
  EXPECT_EQ(p.Nom, u"DUPONT");
  EXPECT_EQ(p.Prenom, u"Jean");
  EXPECT_FALSE(p.PresidentConseil);
  EXPECT_EQ(Authentifiants().NbArticles(), authentifiants + 2);

  const TypeAuthentifiant propre = Authentifiant(p.NumeroAuthentifiant);
  EXPECT_EQ(propre.GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(propre.GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_FALSE(propre.Login.GetLogin().empty());
  EXPECT_EQ(propre.MotDePasse.GetMotDePasse().size(), 6u);
  const TypeAuthentifiant ent = Authentifiant(p.NumeroAuthentifiantENT);
  EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(ent.GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(ent.MotDePasse.GetMotDePasse(), u"");
  EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);

  TXiRelationPersonnelRessource& liens = *Base().XiRelationPersonnelRessource();
  EXPECT_EQ(liens.GetRelationsDePersonnel(numero).Count(), 3);
  EXPECT_EQ(Numeros(liens.GetRessourcesDePersonnel(numero, TypeGenreRessource::Classe).VersTableau()),
            (std::vector<uint32_t>(std::begin(classes), std::end(classes))));

  uint32_t president = 0;
  EXPECT_EQ(Service->CreerPresident(u"MARTIN", u"Anne", president), nullptr);
  EXPECT_TRUE(Personnel(president).PresidentConseil);
  EXPECT_EQ(liens.GetRelationsDePersonnel(president).Count(), 3);
}

TEST_F(MembresPersonnel, CreerEntierementGardeLesAuthentifiantsExistants) {
  const uint32_t propre = NouvelAuthentifiant(GAut_Tarvik, u"existant");
  const uint32_t sansLigne = 999;
  const int32_t authentifiants = Authentifiants().NbArticles();
  uint32_t numero = 0;
  TypePersonnel defauts;
  Personnels().InitialiserArticle(defauts);
  EXPECT_EQ(Service->CreerEntierement(OCPe_Expl_CPE, u"DURAND", u"Léa", 0, 0, propre, sansLigne, 0,
                                      defauts.NumeroAutorisation, true, true, false, true, numero),
            nullptr);
  const TypePersonnel p = Personnel(numero);
  EXPECT_EQ(p.OrigineCreation, OCPe_Expl_CPE);
  EXPECT_EQ(p.NumeroAuthentifiant, propre);
  EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Authentifiants().NbArticles(), authentifiants + 1);
  EXPECT_EQ(Authentifiant(p.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_TRUE(p.AutoriseSanction);
  EXPECT_TRUE(p.PresidentConseil);
  EXPECT_FALSE(p.DestinataireInfosGenerales);
  EXPECT_TRUE(p.DestinataireInfosParent);
}

// The attachment to the classes refused: neither the row nor the two
// credentials made for it remain, and the caller holds no number.
TEST_F(MembresPersonnel, UnRattachementRefuseNeLaisseRien) {
  Classe(u"6A");
  TDoublesServices doubles(B.Liste());
  doubles.Simuler(DescriptionServiceRelationPersonnelRessource);
  doubles.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  const std::string avant = B.EtatComplet();
  uint32_t numero = 77;
  EXPECT_EQ(MessageDe([&] { Service->Creer(u"ECHEC", u"Paul", numero); }), u"refusé");
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(B.EtatComplet(), avant);
  ASSERT_EQ(doubles.Journal().size(), 1u);
  EXPECT_EQ(doubles.Journal()[0].rfind("IServiceRelationPersonnelRessource.AffecterLesResourcesAuPersonnel(", 0), 0u);
}

// ---- The whole row

TEST_F(MembresPersonnel, ModifierSurModeleGardeOuRemplaceLAuthentifiantPropre) {
  const uint32_t n = Creer(u"MODELE");
  const TypePersonnel stocke = Personnel(n);
  TypePersonnel modele = stocke;
  modele.Ident = 0;
  modele.NumeroAuthentifiant = 0;
  modele.Prenom = u"Nouveau";
  EXPECT_EQ(Service->ModifierSurModele(n, modele), nullptr);
  EXPECT_EQ(modele.NumeroAuthentifiant, stocke.NumeroAuthentifiant);
  EXPECT_EQ(modele.Ident, stocke.Ident);
  EXPECT_EQ(Personnel(n).Prenom, u"Nouveau");
  EXPECT_EQ(Personnel(n).NumeroAuthentifiant, stocke.NumeroAuthentifiant);

  const uint32_t libre = NouvelAuthentifiant(GAut_Tarvik, u"libre");
  modele.NumeroAuthentifiant = libre;
  EXPECT_EQ(Service->ModifierSurModele(n, modele), nullptr);
  EXPECT_EQ(Personnel(n).NumeroAuthentifiant, libre);
  EXPECT_FALSE(Authentifiants().ArticleExiste(stocke.NumeroAuthentifiant));

  // Another member's credential is refused, and nothing changes.
  const uint32_t autre = Creer(u"AUTRE");
  modele.NumeroAuthentifiant = Personnel(autre).NumeroAuthentifiant;
  const std::string avant = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { Service->ModifierSurModele(n, modele); }), kModificationImpossible);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_THROW(Service->ModifierSurModele(9999, modele), EExceptionArticleInexistant);
}

// ---- Function, rights and user link

TEST_F(MembresPersonnel, FonctionEncadrementEtDirection) {
  const uint32_t n = Creer(u"FONCTION");
  ChangerBrut(n, [](TypePersonnel& P) {
    P.AutoriseSanction = true;
    P.DestinataireInfosParent = true;
  });
  Service->ModifierFonction(n, Fonction(FP_Encadrement));
  EXPECT_FALSE(Personnel(n).DestinataireInfosParent);
  EXPECT_TRUE(Personnel(n).AutoriseSanction);

  ChangerBrut(n, [](TypePersonnel& P) {
    P.AutoriseSanction = false;
    P.DestinataireInfosParent = true;
  });
  const uint32_t direction = Fonction(FP_Direction);
  Service->ModifierFonction(n, direction);
  EXPECT_EQ(Personnel(n).NumeroFonction, direction);
  EXPECT_TRUE(Personnel(n).AutoriseSanction);
  EXPECT_TRUE(Personnel(n).DestinataireInfosParent);

  // No function at all takes the parents' information away too.
  Service->ModifierFonction(n, 0);
  EXPECT_FALSE(Personnel(n).DestinataireInfosParent);
  EXPECT_TRUE(Personnel(n).AutoriseSanction);
}

TEST_F(MembresPersonnel, ChampsEtTableaux) {
  const uint32_t a = Creer(u"CHAMPA");
  const uint32_t b = Creer(u"CHAMPB");
  Service->ModifierNom(a, u"NOUVEAU");
  Service->ModifierPrenom(a, u"Prénom");
  EXPECT_EQ(Personnel(a).Nom, u"NOUVEAU");
  EXPECT_EQ(Personnel(a).Prenom, u"Prénom");
  const std::vector<uint32_t> deux{a, 9999, b};
  const IPtr<IResultat> resultat =
      Service->ModifierDestinataireInfosGeneralesTableau(deux, false, OOT_ContinuerSiErreurRetourSucces);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{9999}));
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_FALSE(Personnel(a).DestinataireInfosGenerales);
  EXPECT_FALSE(Personnel(b).DestinataireInfosGenerales);
  EXPECT_EQ(Service->ModifierAutoriseSanctionTableau(std::vector<uint32_t>{a, b}, true, OOT_AnnulerSiErreur), nullptr);
  EXPECT_TRUE(Personnel(b).AutoriseSanction);
  Service->ModifierPresidentConseil(b, true);
  EXPECT_TRUE(Personnel(b).PresidentConseil);
}

TEST_F(MembresPersonnel, LienUtilisateur) {
  const uint32_t n = Creer(u"LIEN");
  TypeCopieUtilisateur copie{};
  copie.Nom = u"utilisateur";
  const uint32_t utilisateur = LignesEssai::LigneBrute(*Base().XiCopieUtilisateur(), copie);
  Service->ModifierLienUtilisateur(n, utilisateur);
  EXPECT_EQ(Personnel(n).NumeroCopieUtilisateur, utilisateur);
  EXPECT_EQ(Personnel(n).EtatLienUtilisateur, ELU_Etabli);
  Service->ModifierLienUtilisateur(n, 0);
  EXPECT_EQ(Personnel(n).NumeroCopieUtilisateur, 0u);
  EXPECT_EQ(Personnel(n).EtatLienUtilisateur, ELU_Aucun);
}

// ---- Logins and password

TEST_F(MembresPersonnel, LoginENTRetireLIdentiteCAS) {
  const uint32_t n = Creer(u"ENT");
  const uint32_t cas = NouvelAuthentifiant(GAut_CAS, u"ent.cas");
  ChangerBrut(n, [&](TypePersonnel& P) { P.NumeroAuthentifiantCAS = cas; });
  const uint32_t ent = Personnel(n).NumeroAuthentifiantENT;
  Service->ModifierLoginENT(n, LoginHexa(u"jean.ent"));
  EXPECT_EQ(Authentifiant(ent).Login.GetLogin(), u"JEAN.ENT");
  EXPECT_FALSE(Authentifiants().ArticleExiste(cas));
  EXPECT_EQ(Personnel(n).NumeroAuthentifiantCAS, 0u);
}

TEST_F(MembresPersonnel, LoginENTSansAuthentifiantENTModificationImpossible) {
  const uint32_t n = Creer(u"SANSENT");
  const uint32_t cas = NouvelAuthentifiant(GAut_CAS, u"sansent.cas");
  ChangerBrut(n, [&](TypePersonnel& P) { P.NumeroAuthentifiantCAS = cas; });
  Retirer(n, &TypePersonnel::NumeroAuthentifiantENT);
  const std::string avant = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { Service->ModifierLoginENT(n, LoginHexa(u"x")); }), kModificationImpossible);
  EXPECT_EQ(MessageDe([&] { Service->ModifierLoginENT(9999, LoginHexa(u"x")); }), kModificationImpossible);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_TRUE(Authentifiants().ArticleExiste(cas));
}

TEST_F(MembresPersonnel, LoginCASCreeUneFoisPuisRenomme) {
  const uint32_t n = Creer(u"CAS");
  const int32_t lignes = Authentifiants().NbArticles();
  Service->ModifierLoginCAS(n, LoginHexa(u"cas.un"));
  const uint32_t cas = Personnel(n).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Authentifiants().ArticleExiste(cas));
  EXPECT_EQ(Authentifiant(cas).GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(Authentifiant(cas).GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(Authentifiant(cas).Login.GetLogin(), u"CAS.UN");
  Service->ModifierLoginCAS(n, LoginHexa(u"cas.deux"));
  EXPECT_EQ(Personnel(n).NumeroAuthentifiantCAS, cas);
  EXPECT_EQ(Authentifiant(cas).Login.GetLogin(), u"CAS.DEUX");
  EXPECT_EQ(Authentifiants().NbArticles(), lignes + 1);
}

TEST_F(MembresPersonnel, AuthentifiantCASCreeOuRemplace) {
  const uint32_t n = Creer(u"AUTHCAS");
  TypeAuthentifiant modele;
  Authentifiants().InitialiserArticle(modele);
  modele.GenreAuthentifiant = GAut_CAS;
  modele.Login.SetLogin(u"modele.cas");
  Service->ModifierAuthentifiantCAS(n, modele, false);
  const uint32_t cas = Personnel(n).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Authentifiants().ArticleExiste(cas));
  modele.Login.SetLogin(u"modele.autre");
  Service->ModifierAuthentifiantCAS(n, modele, false);
  EXPECT_EQ(Personnel(n).NumeroAuthentifiantCAS, cas);
  EXPECT_EQ(Authentifiant(cas).Login.GetLogin(), u"MODELE.AUTRE");
}

TEST_F(MembresPersonnel, LoginEtMotDePassePropres) {
  const uint32_t n = Creer(u"PROPRE");
  const uint32_t propre = Personnel(n).NumeroAuthentifiant;
  Service->ModifierLoginInternet(n, LoginHexa(u"propre.nouveau"));
  Service->ModifierMotDePasseInternet(n, MotDePasseHexa(u"mot1"), true);
  EXPECT_EQ(Authentifiant(propre).Login.GetLogin(), u"PROPRE.NOUVEAU");
  EXPECT_EQ(Authentifiant(propre).MotDePasse.GetMotDePasse(), u"MOT1");
  EXPECT_TRUE(Authentifiant(propre).MasquerMDP);

  TypeAuthentifiant modele = Authentifiant(propre);
  Retirer(n, &TypePersonnel::NumeroAuthentifiant);
  const std::string avant = B.EtatComplet();
  for (const auto& appel :
       std::vector<std::function<void()>>{[&] { Service->ModifierLoginInternet(n, LoginHexa(u"x")); },
                                          [&] { Service->ModifierMotDePasseInternet(n, MotDePasseHexa(u"x"), false); },
                                          [&] { Service->ModifierAuthentifiant(n, modele, true); }}) {
    EXPECT_EQ(MessageDe(appel), kModificationImpossible);
    EXPECT_EQ(B.EtatComplet(), avant);
  }
}

// An empty, odd-length, non-hexadecimal or lower-case text is refused
// before anything, the member's existence included, is looked at.
TEST_F(MembresPersonnel, TexteHexadecimalMalFormeRefuseAvantToutChangement) {
  const uint32_t n = Creer(u"HEXA");
  const uint32_t cas = NouvelAuthentifiant(GAut_CAS, u"hexa.cas");
  ChangerBrut(n, [&](TypePersonnel& P) { P.NumeroAuthentifiantCAS = cas; });
  const Chaine login = LoginHexa(u"hexa.nouveau");
  const Chaine motDePasse = MotDePasseHexa(u"secret");
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t, const Chaine&)> Appel;
    Chaine Correct;
  };
  const std::vector<Cas> methodes = {
      {"ModifierLoginInternet", [&](uint32_t N, const Chaine& T) { Service->ModifierLoginInternet(N, T); }, login},
      {"ModifierLoginCAS", [&](uint32_t N, const Chaine& T) { Service->ModifierLoginCAS(N, T); }, login},
      {"ModifierLoginENT", [&](uint32_t N, const Chaine& T) { Service->ModifierLoginENT(N, T); }, login},
      {"ModifierMotDePasseInternet",
       [&](uint32_t N, const Chaine& T) { Service->ModifierMotDePasseInternet(N, T, true); }, motDePasse},
  };
  const std::string avant = B.EtatComplet();
  for (const Cas& c : methodes) {
    Chaine minuscules = c.Correct;
    for (char16_t& ch : minuscules)
      if (ch >= u'A' && ch <= u'F') ch = static_cast<char16_t>(ch - u'A' + u'a');
    for (const Chaine& texte :
         {Chaine(), c.Correct.substr(1), c.Correct + u"0", u"G" + c.Correct.substr(1), minuscules, Chaine(u"secret")}) {
      for (const uint32_t numero : {n, 9999u}) {
        EXPECT_EQ(MessageDe([&] { c.Appel(numero, texte); }), kHexaIncorrect) << c.Nom << " " << VersUtf8(texte);
        EXPECT_THROW(c.Appel(numero, texte), EConvertError) << c.Nom;
      }
      EXPECT_EQ(B.EtatComplet(), avant) << c.Nom;
    }
  }
}

TEST_F(MembresPersonnel, AuthentifiantInitialDeChaqueGenre) {
  const uint32_t n = Creer(u"INITIAL");
  const TypePersonnel avant = Personnel(n);
  Service->AffecterAuthentifiantInitialDeGenre(n, GAut_Tarvik);
  const TypePersonnel apres = Personnel(n);
  ASSERT_NE(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_TRUE(Authentifiants().ArticleExiste(avant.NumeroAuthentifiant));
  EXPECT_EQ(Authentifiant(apres.NumeroAuthentifiant).MotDePasse.GetMotDePasse().size(), 6u);
  Service->AffecterAuthentifiantInitialDeGenre(n, GAut_ENT);
  EXPECT_EQ(Authentifiant(Personnel(n).NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);

  const uint32_t cas = NouvelAuthentifiant(GAut_CAS, u"initial.cas");
  ChangerBrut(n, [&](TypePersonnel& P) { P.NumeroAuthentifiantCAS = cas; });
  const int32_t lignes = Authentifiants().NbArticles();
  Service->AffecterAuthentifiantInitialDeGenre(n, GAut_CAS);
  EXPECT_EQ(Personnel(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Authentifiants().NbArticles(), lignes);
  // No staff member holds a grade-book login: nothing is made for him.
  const std::string ligne = B.Etat({&Personnels()});
  Service->AffecterAuthentifiantInitialDeGenre(n, GAut_Tessarin);
  EXPECT_EQ(Authentifiants().NbArticles(), lignes);
  EXPECT_EQ(B.Etat({&Personnels()}), ligne);
  EXPECT_THROW(Service->AffecterAuthentifiantInitialDeGenre(9999, GAut_Tarvik), EExceptionArticleInexistant);
}

TEST_F(MembresPersonnel, LaSuppressionDUnAuthentifiantReequipeLeMembre) {
  const uint32_t n = Creer(u"REEQUIPE");
  const uint32_t ent = Personnel(n).NumeroAuthentifiantENT;
  ServicesInvocables::Service<IServiceAuthentifiant>(B.Liste())->Supprimer(ent);
  const uint32_t nouveau = Personnel(n).NumeroAuthentifiantENT;
  EXPECT_FALSE(Authentifiants().ArticleExiste(ent));
  ASSERT_TRUE(Authentifiants().ArticleExiste(nouveau));
  EXPECT_EQ(Authentifiant(nouveau).GenreAuthentifiant, GAut_ENT);
}

// ---- Arrays of logins and passwords

TEST_F(MembresPersonnel, TableauxDeLoginsEtMotsDePasse) {
  const std::vector<uint32_t> membres{Creer(u"TABA"), Creer(u"TABB")};
  std::vector<uint32_t> avecAbsent = membres;
  avecAbsent.push_back(9999);

  IPtr<IResultat> r = Service->ModifierLoginENTTableau(avecAbsent, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_NE(Partiel(r), nullptr);
  EXPECT_EQ(Partiel(r)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(r)->NumerosEnErreur()), (std::vector<uint32_t>{9999}));
  std::set<Chaine> logins;
  for (const uint32_t m : membres) logins.insert(Authentifiant(Personnel(m).NumeroAuthentifiantENT).Login.GetLogin());
  EXPECT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins.count(u"TABA.ENT"), 0u);

  EXPECT_EQ(Service->ModifierLoginSelonModeTableau(membres, MCL_Nom, OOT_AnnulerSiErreur), nullptr);
  for (const uint32_t m : membres)
    EXPECT_EQ(Authentifiant(Personnel(m).NumeroAuthentifiant).Login.GetLogin().rfind(Personnel(m).Nom, 0), 0u);

  r = Service->AffecterMotDePasseAleatoireTableau(avecAbsent, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_NE(Partiel(r), nullptr);
  EXPECT_EQ(Partiel(r)->NombreReussites(), 2);
  std::set<Chaine> mots;
  for (const uint32_t m : membres) {
    const TypeAuthentifiant propre = Authentifiant(Personnel(m).NumeroAuthentifiant);
    EXPECT_EQ(propre.MotDePasse.GetMotDePasse().size(), 6u);
    EXPECT_NE(propre.DateModifMDP, 0.0);
    mots.insert(propre.MotDePasse.GetMotDePasse());
  }
  EXPECT_EQ(mots.size(), 2u);
}

// ---- Secrets

TEST_F(MembresPersonnel, AucunIdentifiantNiMotDePasseDansMessagesResultatsEtJournaux) {
  TJournauxDomaineInscrits journaux;
  const uint32_t a = Creer(u"DISCRET");
  const uint32_t sans = Creer(u"DISCRETSANS");
  Retirer(sans, &TypePersonnel::NumeroAuthentifiant);
  Retirer(sans, &TypePersonnel::NumeroAuthentifiantENT);
  const Chaine login = LoginHexa(u"login.secret");
  const Chaine motDePasse = MotDePasseHexa(u"mdpsecret");
  std::vector<Chaine> textes;
  for (const uint32_t n : {a, sans, 9999u}) {
    textes.push_back(MessageDe([&] { Service->ModifierLoginInternet(n, login); }));
    textes.push_back(MessageDe([&] { Service->ModifierLoginCAS(n, login); }));
    textes.push_back(MessageDe([&] { Service->ModifierLoginENT(n, login); }));
    textes.push_back(MessageDe([&] { Service->ModifierMotDePasseInternet(n, motDePasse, false); }));
    textes.push_back(MessageDe([&] { Service->ModifierLoginInternet(n, u"login.secret"); }));
    textes.push_back(MessageDe([&] { Service->ModifierMotDePasseInternet(n, u"mdpsecret", false); }));
  }
  const std::vector<uint32_t> deux{a, sans};
  for (const TypeOptionOperationTableau option : {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    for (const IPtr<IResultat>& r :
         {Service->ModifierLoginENTTableau(deux, option), Service->AffecterMotDePasseAleatoireTableau(deux, option)}) {
      if (r == nullptr) continue;
      textes.push_back(r->GetMessage());
      for (const IPtr<IResultat>& s : r->GetTousLesResultats()) textes.push_back(s->GetMessage());
    }
  }
  std::vector<std::string> lignes;
  for (const Chaine& texte : textes) lignes.push_back(VersUtf8(texte));
  for (const std::string& ligne : journaux.Lignes()) lignes.push_back(ligne);
  for (const std::string& ligne : lignes)
    for (const std::string& secret : {VersUtf8(login), VersUtf8(motDePasse), std::string("LOGIN.SECRET"),
                                      std::string("login.secret"), std::string("MDPSECRET"), std::string("mdpsecret")})
      EXPECT_EQ(ligne.find(secret), std::string::npos) << ligne;
  EXPECT_EQ(Authentifiant(Personnel(a).NumeroAuthentifiant).Login.GetLogin(), u"LOGIN.SECRET");
}

}  // namespace ServicesPersonnelTest
