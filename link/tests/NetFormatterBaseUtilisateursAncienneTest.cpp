// The reader of the old users-base files, on files built by hand: the
// sections read into the base, the user's kind from the exact login, the old
// groups' authorisations, and the errors of an unknown record version, a
// wrong end marker and a count the bytes cannot hold.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "datacore/CommandeArticle.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/ExceptionNet.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/NetFormatterBaseUtilisateursAncienne.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"

namespace NetFormatterBaseUtilisateursAncienneTest {

using Octets = std::vector<uint8_t>;

void Cardinal(Octets& A, uint32_t V) {
  for (int i = 0; i < 4; ++i) A.push_back(static_cast<uint8_t>(V >> (8 * i)));
}

// A short string of capacity N (length byte, characters, zeros).
void ChaineAnsi(Octets& A, const std::string& ATexte, size_t N) {
  A.push_back(static_cast<uint8_t>(ATexte.size()));
  A.insert(A.end(), ATexte.begin(), ATexte.end());
  A.insert(A.end(), N - ATexte.size(), 0);
}

void Section(Octets& A, uint32_t AVersion, uint32_t ANombre, uint32_t AProchain) {
  Cardinal(A, AVersion);
  Cardinal(A, ANombre);
  Cardinal(A, AProchain);
}

// A user of version 9 (91 bytes): ident, login [35], name [32], the old
// password (16 bytes), the two flags.
void UtilisateurV9(Octets& A, uint32_t AIdent, const std::string& ALogin, const std::string& ANom) {
  Cardinal(A, AIdent);
  ChaineAnsi(A, ALogin, 35);
  ChaineAnsi(A, ANom, 32);
  A.insert(A.end(), 16, 0);
  A.push_back(1);
  A.push_back(0);
}

// A user of version 10 (168 bytes): ident, the stored login (68), the name
// (a 16-bit length, 32 UTF-16 characters), the stored password (28), flags.
void UtilisateurV10(Octets& A, uint32_t AIdent, const char16_t* ALogin, const std::u16string& ANom) {
  Cardinal(A, AIdent);
  TypeLoginCrypte login{};
  login.SetLogin(ALogin);
  const auto* l = reinterpret_cast<const uint8_t*>(&login);
  A.insert(A.end(), l, l + 68);
  A.push_back(static_cast<uint8_t>(ANom.size()));
  A.push_back(0);
  for (size_t i = 0; i < 32; ++i) {
    const char16_t c = i < ANom.size() ? ANom[i] : 0;
    A.push_back(static_cast<uint8_t>(c));
    A.push_back(static_cast<uint8_t>(c >> 8));
  }
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.SetMotDePasse(u"MDP");
  const auto* m = reinterpret_cast<const uint8_t*>(&motDePasse);
  A.insert(A.end(), m, m + 28);
  A.push_back(0);
  A.push_back(1);
}

// A group of versions 1 to 6 (72 bytes): ident, name [32], authorisation,
// rights (32), 2 bytes of alignment.
void GroupeV2(Octets& A, uint32_t AIdent, const std::string& ANom, uint8_t AAutorisation) {
  Cardinal(A, AIdent);
  ChaineAnsi(A, ANom, 32);
  A.push_back(AAutorisation);
  A.insert(A.end(), 32, 0x0F);
  A.insert(A.end(), 2, 0);
}

void Affectation(Octets& A, uint32_t AIdent, uint32_t AProfil, uint32_t AGroupe, uint32_t AUtilisateur) {
  Cardinal(A, AIdent);
  Cardinal(A, AProfil);
  Cardinal(A, AGroupe);
  Cardinal(A, AUtilisateur);
}

class NetFormatterBaseUtilisateursAncienne : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerCommandesModification();
    FGestion = IPtr<TGestionBaseUtilisateurs>(new TGestionBaseUtilisateurs(
        IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseUTIVLMClient(2))), Chaine()));
    FGestion->Instancier();
  }
  // Reads AOctets; the error's message, empty when none.
  std::string Lire(const Octets& AOctets) {
    TBytesStream flux(AOctets);
    TBinaryFormatter source(TEncoding::UTF8(), true, &flux, false, nullptr);
    TNetFormatterBaseUtilisateursAncienne lecteur(&source);
    try {
      lecteur.LireSections(FGestion->GetBaseUtilisateurs());
    } catch (EExceptionLectureStream& e) {
      return VersUtf8(e.GetResultat()->GetMessage());
    }
    return "";
  }
  TBaseXiUtilisateurs* Base() { return FGestion->GetBaseUtilisateurs(); }
  IPtr<TGestionBaseUtilisateurs> FGestion;
};

TEST_F(NetFormatterBaseUtilisateursAncienne, FichierDeVersion10) {
  // The kind comes from the login (stored logins of version 10 are upper
  // case; see GroupesDeVersion2 for a lower-case one).
  const struct {
    const char16_t* Login;
    TypeGenreUtilisateur Genre;
  } cas[] = {{u"SPR", GU_SuperUtilisateur}, {u"ENT", GU_ENT}, {u"INV", GU_Invite}, {u"DUPONT", GU_Standard}};
  for (const auto& c : cas) {
    FGestion->Liberer();
    FGestion->Instancier();
    Octets f;
    // Profiles of version 5 (none): users and groups of version 9 are read
    // as 10.
    Section(f, 5, 0, 8);
    Cardinal(f, 555);
    Section(f, 9, 1, 12);
    UtilisateurV10(f, 10, c.Login, u"Superviseur");
    Cardinal(f, 666);
    Section(f, 1, 0, 1);
    Cardinal(f, 666);
    Section(f, 1, 1, 2);
    Affectation(f, 1, 99, 1, 10);
    Cardinal(f, 555);
    ASSERT_EQ(Lire(f), "") << VersUtf8(c.Login);
    TXiUtilisateur* utilisateurs = Base()->Utilisateurs();
    TypeUtilisateur u;
    ASSERT_TRUE(utilisateurs->TryLireArticle(utilisateurs->GetNumeroDIdent(10), u)) << VersUtf8(c.Login);
    EXPECT_EQ(u.GenreUtilisateur, c.Genre) << VersUtf8(c.Login);
    EXPECT_EQ(u.NomUtilisateur, u"Superviseur");
    EXPECT_EQ(u.MotDePasse.GetMotDePasse(), u"MDP");
    EXPECT_TRUE(u.AdminPotentiel);
    EXPECT_EQ(utilisateurs->DernierIdent(), 11u);
    // The assignment names a profile that does not exist: not added.
    EXPECT_EQ(Base()->AffectationsUtilisateurs()->NbArticles(), 0u);
  }
}

TEST_F(NetFormatterBaseUtilisateursAncienne, GroupesDeVersion2) {
  Octets f;
  Section(f, 1, 0, 1);
  Cardinal(f, 555);
  Section(f, 9, 2, 3);
  UtilisateurV9(f, 1, "DUPONT", "Dupont");
  // The exact login: "spr" in lower case is a standard user.
  UtilisateurV9(f, 2, "spr", "Petit");
  Cardinal(f, 666);
  Section(f, 2, 4, 5);
  GroupeV2(f, 1, "Modif", 2);
  GroupeV2(f, 2, "Consult", 3);
  GroupeV2(f, 3, "Admin", 1);
  GroupeV2(f, 0, "SansIdent", 1);
  Cardinal(f, 666);
  Section(f, 1, 0, 1);
  Cardinal(f, 555);
  EXPECT_EQ(Lire(f), "");
  TXiGroupeUtilisateurs* groupes = Base()->GroupesUtilisateurs();
  EXPECT_EQ(groupes->NbArticles(), 3u);
  TypeGroupeUtilisateurs g;
  const struct {
    uint32_t Ident;
    TypeGenreAutorisation Autorisation;
  } attendus[] = {{1, GA_Modif}, {2, GA_Consult}, {3, GA_Admin}};
  for (const auto& a : attendus) {
    groupes->LireArticle(groupes->GetNumeroDIdent(a.Ident), g);
    EXPECT_EQ(g.Autorisations, a.Autorisation) << a.Ident;
    EXPECT_FALSE(g.DeconnexionAuto);
    EXPECT_EQ(g.DelaiDeconnexion, 900u);
  }
  TypeUtilisateur u;
  Base()->Utilisateurs()->LireArticle(Base()->Utilisateurs()->GetNumeroDIdent(1), u);
  EXPECT_EQ(u.LoginUtilisateur.GetLogin(), u"DUPONT");
  EXPECT_EQ(u.NomUtilisateur, u"Dupont");
  EXPECT_EQ(u.GenreUtilisateur, GU_Standard);
  Base()->Utilisateurs()->LireArticle(Base()->Utilisateurs()->GetNumeroDIdent(2), u);
  EXPECT_EQ(u.GenreUtilisateur, GU_Standard);
}

TEST_F(NetFormatterBaseUtilisateursAncienne, Erreurs) {
  struct Cas {
    const char* Nom;
    Octets Fichier;
    const char* Message;
  };
  Octets versionInconnue;
  Section(versionInconnue, 1, 0, 1);
  Cardinal(versionInconnue, 555);
  Section(versionInconnue, 4, 0, 1);
  Cardinal(versionInconnue, 666);
  Octets mauvaisMarqueur;
  Section(mauvaisMarqueur, 1, 0, 1);
  Cardinal(mauvaisMarqueur, 555);
  Section(mauvaisMarqueur, 9, 1, 2);
  UtilisateurV9(mauvaisMarqueur, 1, "A", "A");
  Cardinal(mauvaisMarqueur, 555);
  Octets tropDEnregistrements;
  Section(tropDEnregistrements, 1, 0, 1);
  Cardinal(tropDEnregistrements, 555);
  Section(tropDEnregistrements, 9, 100000, 2);
  UtilisateurV9(tropDEnregistrements, 1, "A", "A");
  Cardinal(tropDEnregistrements, 666);
  Octets profilInconnu;
  Section(profilInconnu, 6, 0, 1);
  const Cas cas[] = {
      {"version", versionInconnue, "Version Utilisateurs inconnue"},
      {"marqueur", mauvaisMarqueur, "Un problème est survenu lors de la lecture des utilisateurs !"},
      {"nombre", tropDEnregistrements, "Nombre d'enregistrements invalide : 100000"},
      {"profils", profilInconnu, "Version ProfilServeur inconnue"},
      {"tronqué", Octets{1, 0, 0}, "Un problème est survenu lors de la lecture des profils serveur !"},
  };
  for (const Cas& c : cas) {
    FGestion->Liberer();
    FGestion->Instancier();
    EXPECT_EQ(Lire(c.Fichier), c.Message) << c.Nom;
  }
}

TEST(NetFormatterBaseUtilisateursAncienneClasse, Reconnaissance) {
  EXPECT_FALSE(TNetFormatterBaseUtilisateursAncienne::Accepte(0x0155, Chaine(), nullptr));
  EXPECT_TRUE(TNetFormatterBaseUtilisateursAncienne::Accepte(5, Chaine(), nullptr));
  TBytesStream flux;
  TBinaryFormatter source(TEncoding::UTF8(), true, &flux, false, nullptr);
  TNetFormatterBaseUtilisateursAncienne lecteur(&source);
  TypeVersion version;
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  EXPECT_EQ(lecteur.LireVersion(version, produit), 1);
  EXPECT_EQ(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(version, u".", 0), u"1.0.0.0");
  EXPECT_EQ(produit, PMK_BASEUTILISATEUR);
}

}  // namespace NetFormatterBaseUtilisateursAncienneTest
