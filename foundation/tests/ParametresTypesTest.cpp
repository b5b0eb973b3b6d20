#include "foundation/ParametresTypes.h"

#include <gtest/gtest.h>

#include "foundation/BinaryFormatter.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace ParametresTypesTest {

namespace {

// Counts its live instances, so that tests see which object a parameter frees.
class TObjetCompte : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TObjetCompte, TObjetSerialisable);

 public:
  explicit TObjetCompte(bool ALiberationAuto = false) : TObjetSerialisable(ALiberationAuto) { ++gVivants; }
  ~TObjetCompte() override { --gVivants; }
  static inline int gVivants = 0;
};

MK_DEFINIR_OBJET_SERIALISABLE(TObjetCompte, TObjetSerialisable)

template <class TParametre>
std::string FormeComplete(TParametre& AParametre) {
  TMemoryStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  AParametre.Serialiser(&formateur, TFSComplet::Classe());
  return Hex(flux);
}

template <class TParametre>
void Relire(TParametre& AParametre, const std::string& AHex) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, AHex);
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  AParametre.Deserialiser(&formateur, TFSComplet::Classe());
}

}  // namespace

TEST(ParametresTypes, CreationAvecValeur) {
  IPtr<TParametreCardinal> cardinal(TParametreCardinal::Create(u"NS", 42));
  EXPECT_EQ(cardinal->GetNom(), u"NS");
  EXPECT_EQ(cardinal->GetValeur(), 42u);
  EXPECT_FALSE(cardinal->LibererValeur());
  EXPECT_EQ(cardinal->Etiquette(), 0);
  EXPECT_TRUE(cardinal->LiberationAuto());

  IPtr<TParametreDomaine> domaine(TParametreDomaine::Create(u"D", TypeDomaine::DepuisImage(0x2E)));
  EXPECT_EQ(domaine->GetValeur().VersChaineCourte(), u"[1..3,5]");
  IPtr<TParametreString> texte(TParametreString::Create(u"", u"valeur"));
  EXPECT_EQ(texte->GetValeur(), u"valeur");
  IPtr<TParametreDuree> duree(TParametreDuree::Create(u"", TypeDuree{0.5}));
  EXPECT_EQ(duree->GetValeur().FValeur, 0.5);
  IPtr<TParametreSingle> simple(new TParametreSingle(u"S", true));
  EXPECT_EQ(simple->GetValeur(), 0.0f);
}

TEST(ParametresTypes, SingleVoyageEnDouble) {
  IPtr<TParametreSingle> simple(TParametreSingle::Create(u"", 1.5f));
  EXPECT_EQ(FormeComplete(*simple), "00" "00000000" "00" "00000000" "000000000000F83F");
  IPtr<TParametreSingle> relu(new TParametreSingle(true));
  Relire(*relu, FormeComplete(*simple));
  EXPECT_EQ(relu->GetValeur(), 1.5f);
}

TEST(ParametresTypes, FormesCompletesParType) {
  IPtr<TParametreInteger> entier(TParametreInteger::Create(u"A", -1));
  entier->SetEtiquette(2);
  EXPECT_EQ(FormeComplete(*entier), "00" "0100000041" "00" "02000000" "FFFFFFFF");
  IPtr<TParametreDomaine> domaine(TParametreDomaine::Create(u"", TypeDomaine::DepuisImage(0x2E)));
  EXPECT_EQ(FormeComplete(*domaine), "00" "00000000" "00" "00000000" "2E00000000000000");
  IPtr<TParametreString> texte(TParametreString::Create(u"", u"é"));
  EXPECT_EQ(FormeComplete(*texte), "00" "00000000" "00" "00000000" "02000000C3A9");
}

TEST(ParametresTypes, AssignerCopieNomEtDrapeauPasEtiquette) {
  IPtr<TParametreString> source(TParametreString::Create(u"SRC", u"texte"));
  source->SetEtiquette(9);
  source->SetLibererValeur(true);
  IPtr<TParametreString> copie(new TParametreString(true));
  copie->Assigner(source.get());
  EXPECT_EQ(copie->GetNom(), u"SRC");
  EXPECT_EQ(copie->GetValeur(), u"texte");
  EXPECT_TRUE(copie->LibererValeur());
  EXPECT_EQ(copie->Etiquette(), 0);
}

TEST(ParametresTypes, AssignerAutreClasseLeveApresNom) {
  IPtr<TParametreInteger> source(TParametreInteger::Create(u"SRC", 3));
  IPtr<TParametreCardinal> cible(TParametreCardinal::Create(u"CIBLE", 7));
  EXPECT_THROW(cible->Assigner(source.get()), EInvalidCast);
  EXPECT_EQ(cible->GetNom(), u"SRC");
  EXPECT_EQ(cible->GetValeur(), 7u);
}

TEST(ParametresTypes, InterfaceCompteeEtRelachee) {
  auto* objet = new TObjetInterfacable(true);
  IPtr<TParametreInterface> parametre(TParametreInterface::Create(u"I", IPtr<IInterface>(objet)));
  EXPECT_EQ(objet->NombreReferences(), 1);
  parametre->SetValeur(nullptr);
  // Released: the free-when-unreferenced object went with its last reference.
  IPtr<IInterface> autre(new TObjetInterfacable(true));
  parametre->SetValeur(autre);
  EXPECT_EQ(parametre->GetValeur(), autre);
}

TEST(ParametresTypes, ObjetLibereSeulementSiPossede) {
  TObjetCompte::gVivants = 0;
  auto* garde = new TObjetCompte();
  {
    IPtr<TParametreObject> parametre(TParametreObject::Create(u"O", garde));
    EXPECT_FALSE(parametre->LibererValeur());
  }
  EXPECT_EQ(TObjetCompte::gVivants, 1);
  {
    IPtr<TParametreObject> parametre(TParametreObject::Create(u"O", garde));
    parametre->SetLibererValeur(true);
    // Setting the object it owns again does not free it.
    parametre->SetValeur(garde);
    EXPECT_EQ(TObjetCompte::gVivants, 1);
    auto* second = new TObjetCompte();
    parametre->SetValeur(second);
    EXPECT_EQ(TObjetCompte::gVivants, 1);
    EXPECT_EQ(parametre->GetValeur(), second);
  }
  EXPECT_EQ(TObjetCompte::gVivants, 0);
}

TEST(ParametresTypes, AssignerObjetNeDonnePasLaPossession) {
  TObjetCompte::gVivants = 0;
  IPtr<TParametreObject> source(TParametreObject::Create(u"O", new TObjetCompte()));
  source->SetLibererValeur(true);
  {
    IPtr<TParametreObject> copie(new TParametreObject(true));
    copie->Assigner(source.get());
    EXPECT_EQ(copie->GetValeur(), source->GetValeur());
    EXPECT_FALSE(copie->LibererValeur());
  }
  EXPECT_EQ(TObjetCompte::gVivants, 1);
  source.reset();
  EXPECT_EQ(TObjetCompte::gVivants, 0);
}

TEST(ParametresTypes, ObjetLuAppartientAuParametre) {
  TObjetCompte::GetMetaInfoClasse();
  TObjetCompte::gVivants = 0;
  IPtr<TParametreObject> source(TParametreObject::Create(u"O", new TObjetCompte()));
  source->SetLibererValeur(true);
  const std::string forme = FormeComplete(*source);
  EXPECT_EQ(forme, "00" "010000004F" "01" "00000000" "0C000000" "544F424A4554434F4D505445");
  source.reset();
  EXPECT_EQ(TObjetCompte::gVivants, 0);
  {
    IPtr<TParametreObject> relu(new TParametreObject(true));
    // Written as not owning: the object read still belongs to the reader.
    Relire(*relu, "00" "010000004F" "00" "00000000" "0C000000" "544F424A4554434F4D505445");
    EXPECT_EQ(TObjetCompte::gVivants, 1);
    EXPECT_TRUE(relu->LibererValeur());
    // A second read frees the object it replaces.
    Relire(*relu, "00" "010000004F" "01" "00000000" "0C000000" "544F424A4554434F4D505445");
    EXPECT_EQ(TObjetCompte::gVivants, 1);
  }
  EXPECT_EQ(TObjetCompte::gVivants, 0);
}

}  // namespace ParametresTypesTest
