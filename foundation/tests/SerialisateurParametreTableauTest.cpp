#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "foundation/SerialisationAuto.h"
#include "foundation/tests/FormatterSections.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"

namespace SerialisateurParametreTableauTest {

namespace {

class TObjetEssaiTableau : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TObjetEssaiTableau, TObjetSerialisable);

 public:
  explicit TObjetEssaiTableau(bool ALiberationAuto = false) : TObjetSerialisable(ALiberationAuto) { ++Vivants; }
  ~TObjetEssaiTableau() override { --Vivants; }
  static inline int Vivants = 0;
};
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TObjetEssaiTableau, TObjetSerialisable, new TObjetEssaiTableau(false))
MK_TYPEINFO_CLASSE(TObjetEssaiTableau);

using TypeEntiers = std::vector<int32_t>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeEntiers, &TypeInfo_Integer);
using TypeObjets = TDynArray<TObjetEssaiTableau*>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeObjets, &TypeInfo_TObjetEssaiTableau);
using TypeQuatreMots = uint16_t[4];
MK_TYPEINFO_TABLEAU_STATIQUE(TypeQuatreMots, &TypeInfo_Word, nullptr);

class SerialisateurParametreTableau : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerSerialisateursParametre();
    TObjetEssaiTableau::GetMetaInfoClasse();
    FFormatter = std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, &FFlux, false, nullptr);
  }
  TInfoParametreServiceInvocable& Decrire(const IPtr<ISerialisateurParametre>& ASerialisateur) {
    FDescription.FNom = FDescription.FNomComplet = u"T";
    FDescription.SetSerialisateur(ASerialisateur.get());
    return FDescription;
  }
  std::string Ecrire(TConteneurParametre* AConteneur) {
    FFlux.SetSize(0);
    FDescription.SerialiserValeur(AConteneur, FFormatter.get(), false);
    return Hex(FFlux);
  }
  void Lire(TConteneurParametre* AConteneur, const std::string& AHex) {
    RemplirDepuisHex(FFlux, AHex);
    FDescription.DeserialiserValeur(AConteneur, FFormatter.get(), false);
    EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
  }

  TInfoParametreServiceInvocable FDescription;
  TGestionnaireConteneurs FGestionnaire;
  TMemoryStream FFlux;
  std::unique_ptr<TBinaryFormatter> FFormatter;
};

TEST_F(SerialisateurParametreTableau, TableauOuvertVideOuDeTroisElements) {
  auto& d = Decrire(SerialisationAuto::CreerSerialisateurTableauOuvert(u"T", &TypeInfo_Integer, nullptr));
  TConteneurParametre* c = FGestionnaire.GetOrCreate(&d);
  const TypeTableauOuvert vide{nullptr, -1};
  d.CopierValeur(&vide, c->FAdresseValeur, false);
  EXPECT_EQ(Ecrire(c), "FFFFFFFF");
  const int32_t valeurs[] = {1, 2, 3};
  const TypeTableauOuvert trois{const_cast<int32_t*>(valeurs), 2};
  d.CopierValeur(&trois, c->FAdresseValeur, false);
  EXPECT_EQ(Ecrire(c),
            "02000000"
            "01000000"
            "02000000"
            "03000000");
  TGestionnaireConteneurs autre;
  TConteneurParametre* lu = autre.GetOrCreate(&d);
  Lire(lu,
       "01000000"
       "07000000"
       "08000000");
  const auto& valeur = *static_cast<TypeTableauOuvert*>(lu->FAdresseValeur);
  ASSERT_EQ(valeur.TailleMoinsUn, 1);
  EXPECT_EQ(static_cast<int32_t*>(valeur.PtrValeurs)[0], 7);
  EXPECT_EQ(static_cast<int32_t*>(valeur.PtrValeurs)[1], 8);
  Lire(lu, "FFFFFFFF");
  EXPECT_EQ(static_cast<TypeTableauOuvert*>(lu->FAdresseValeur)->TailleMoinsUn, -1);
}

TEST_F(SerialisateurParametreTableau, TableauOuvertBorneImpossibleRefusee) {
  auto& d = Decrire(SerialisationAuto::CreerSerialisateurTableauOuvert(u"T", &TypeInfo_Integer, nullptr));
  TConteneurParametre* c = FGestionnaire.GetOrCreate(&d);
  for (const char* hex : {"FEFFFFFF", "FFFFFF7F",
                          "03000000"
                          "01000000"}) {
    RemplirDepuisHex(FFlux, hex);
    EXPECT_THROW(d.DeserialiserValeur(c, FFormatter.get(), false), EReadError) << hex;
  }
}

TEST_F(SerialisateurParametreTableau, TableauDynamiqueVideEcritZero) {
  auto& d = Decrire(SerialisationAuto::CreerSerialisateur(u"T", &TypeInfo_TypeEntiers, nullptr));
  TConteneurParametre* c = FGestionnaire.GetOrCreate(&d);
  EXPECT_EQ(Ecrire(c), "00000000");
  const TypeEntiers valeurs{7, 8};
  d.CopierValeur(&valeurs, c->FAdresseValeur, false);
  EXPECT_EQ(Ecrire(c),
            "02000000"
            "07000000"
            "08000000");
  Lire(c, "00000000");
  EXPECT_TRUE(static_cast<TypeEntiers*>(c->FAdresseValeur)->empty());
  Lire(c,
       "01000000"
       "05000000");
  EXPECT_EQ(*static_cast<TypeEntiers*>(c->FAdresseValeur), TypeEntiers{5});
  for (const char* hex : {"FFFFFFFF",
                          "40000000"
                          "01000000"}) {
    RemplirDepuisHex(FFlux, hex);
    EXPECT_THROW(d.DeserialiserValeur(c, FFormatter.get(), false), EReadError) << hex;
  }
}

TEST_F(SerialisateurParametreTableau, TableauDynamiquePartageEtLibereSesObjetsUneFois) {
  auto& d = Decrire(SerialisationAuto::CreerSerialisateur(u"T", &TypeInfo_TypeObjets, nullptr));
  const int vivants = TObjetEssaiTableau::Vivants;
  TypeObjets source{new TObjetEssaiTableau(), new TObjetEssaiTableau()};
  TypeObjets copie;
  d.CopierValeur(&source, &copie, true);
  EXPECT_EQ(copie.NombreReferences(), 2);
  // Still shared: letting go of one holder frees nothing.
  d.InitialiserValeur(&copie, true);
  EXPECT_EQ(copie.Length(), 0);
  EXPECT_EQ(TObjetEssaiTableau::Vivants, vivants + 2);
  // Read, then emptied with the flag: each object freed once.
  TConteneurParametre* c = FGestionnaire.GetOrCreate(&d);
  d.CopierValeur(&source, c->FAdresseValeur, false);
  const std::string hex = Ecrire(c);
  Lire(c, hex);
  EXPECT_EQ(TObjetEssaiTableau::Vivants, vivants + 4);
  d.InitialiserConteneur(c, true);
  EXPECT_EQ(TObjetEssaiTableau::Vivants, vivants + 2);
  EXPECT_EQ(static_cast<TypeObjets*>(c->FAdresseValeur)->Length(), 0);
  d.InitialiserValeur(&source, true);
  EXPECT_EQ(TObjetEssaiTableau::Vivants, vivants);
}

TEST_F(SerialisateurParametreTableau, SansTypeUnTableauDynamiqueEstRefuse) {
  IPtr<TSerialisateurParametreTableauDynamique> tableau(new TSerialisateurParametreTableauDynamique());
  tableau->FElement->FNomComplet = u"M.T.Elements";
  tableau->SetSerialisateurElement(IPtr<ISerialisateurParametre>(new TSerialisateurParametreRaw(4)).get());
  auto& d = Decrire(IPtr<ISerialisateurParametre>(tableau.get()));
  try {
    FGestionnaire.GetOrCreate(&d);
    FAIL();
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(),
              u"Le type du tableau M.T.Elements n'est pas connu : ses valeurs ne peuvent pas être transmises");
  }
}

TEST_F(SerialisateurParametreTableau, TableauFixeSansNombre) {
  auto& d = Decrire(SerialisationAuto::CreerSerialisateur(u"T", &TypeInfo_TypeQuatreMots, nullptr));
  EXPECT_EQ(d.GetTaille(), 8);
  TConteneurParametre* c = FGestionnaire.GetOrCreate(&d);
  const uint16_t mots[4] = {1, 2, 3, 0xABCD};
  d.CopierValeur(mots, c->FAdresseValeur, false);
  EXPECT_EQ(Ecrire(c),
            "0100"
            "0200"
            "0300"
            "CDAB");
  Lire(c,
       "0900"
       "0800"
       "0700"
       "0600");
  uint16_t lus[4] = {};
  d.CopierValeur(c->FAdresseValeur, lus, false);
  EXPECT_EQ(lus[0], 9);
  EXPECT_EQ(lus[3], 6);
}

// A fixed array of plain elements reads the same bytes whether the
// formatter takes them at once (plain binary) or frames each element with
// its size; the element container keeps the last element either way, and a
// stream that runs short fails.
TEST_F(SerialisateurParametreTableau, TableauFixeDElementsSimplesSelonLeFormatter) {
  auto& d = Decrire(SerialisationAuto::CreerSerialisateur(u"T", &TypeInfo_TypeQuatreMots, nullptr));
  TConteneurParametre* c = FGestionnaire.GetOrCreate(&d);
  TConteneurParametre* element =
      dynamic_cast<TSerialisateurParametreTableauTailleFixe*>(d.GetSerialisateur())->GetConteneurElement(c);
  const struct {
    bool AvecTaille;
    const char* Hex;
  } cas[] = {
      {false, "0100 0200 0300 CDAB"},
      {true, "02000000 0100 02000000 0200 02000000 0300 02000000 CDAB"},
  };
  for (const auto& un : cas) {
    SCOPED_TRACE(un.Hex);
    RemplirDepuisHex(FFlux, un.Hex);
    std::unique_ptr<TBinaryFormatter> formatter =
        un.AvecTaille ? std::make_unique<TBinaryFormatterWithSize>(TEncoding::UTF8(), true, &FFlux, false, nullptr)
                      : std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, &FFlux, false, nullptr);
    uint16_t zeros[4] = {};
    d.CopierValeur(zeros, c->FAdresseValeur, false);
    d.DeserialiserValeur(c, formatter.get(), false);
    EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
    uint16_t lus[4] = {};
    d.CopierValeur(c->FAdresseValeur, lus, false);
    EXPECT_EQ(lus[0], 1);
    EXPECT_EQ(lus[1], 2);
    EXPECT_EQ(lus[2], 3);
    EXPECT_EQ(lus[3], 0xABCD);
    uint16_t dernier = 0;
    std::memcpy(&dernier, element->FAdresseValeur, sizeof dernier);
    EXPECT_EQ(dernier, 0xABCD);
  }
  RemplirDepuisHex(FFlux, "0100 0200 03");
  EXPECT_ANY_THROW(d.DeserialiserValeur(c, FFormatter.get(), false));
}

TEST_F(SerialisateurParametreTableau, FormesCompleteEtTraceDUnTableauFixe) {
  IPtr<ISerialisateurParametre> s = SerialisationAuto::CreerSerialisateur(u"T", &TypeInfo_TypeQuatreMots, nullptr);
  auto* fixe = dynamic_cast<TSerialisateurParametreTableauTailleFixe*>(s.get());
  ASSERT_NE(fixe, nullptr);
  EXPECT_EQ(fixe->FElement->FNomComplet, u"T.Elements");
  fixe->Serialiser(FFormatter.get(), TFSComplet::Classe());
  FFlux.SetPosition(0);
  IPtr<TSerialisateurParametreTableauTailleFixe> relu(new TSerialisateurParametreTableauTailleFixe());
  relu->Deserialiser(FFormatter.get(), TFSComplet::Classe());
  EXPECT_EQ(relu->FNombreElements, 4);
  EXPECT_EQ(relu->GetTaille(), 8);
  EXPECT_EQ(Hex(FFlux).substr(Hex(FFlux).size() - 8), "04000000");
  TFormatterSections trace;
  fixe->TracerInfoInvocation(&trace, TFSTraceInfoInvocation::Classe());
  EXPECT_EQ(trace.FTexte,
            u"Classe(TSerialisateurParametreTableauTailleFixe)SousParametreElements("
            u"Classe(TInfoParametreServiceInvocable)Nom(Elements)Mode(OUT)Serialisateur("
            u"Classe(TSerialisateurParametreRaw)Taille(2)))NombreElements(4)");
  // A negative count read back is refused.
  FFlux.SetSize(0);
  fixe->TSerialisateurParametreTableau::Serialiser(FFormatter.get(), TFSComplet::Classe());
  FFormatter->WriteInteger(-1);
  FFlux.SetPosition(0);
  EXPECT_THROW(relu->Deserialiser(FFormatter.get(), TFSComplet::Classe()), EReadError);
}

TEST_F(SerialisateurParametreTableau, SousParametreElementQuelQueSoitLeNom) {
  IPtr<ISerialisateurParametre> s = SerialisationAuto::CreerSerialisateur(u"T", &TypeInfo_TypeEntiers, nullptr);
  TInfoParametreServiceInvocable* element = dynamic_cast<TSerialisateurParametreTableau*>(s.get())->FElement.get();
  EXPECT_EQ(s->GetSousParametre(u"Elements"), element);
  EXPECT_EQ(s->GetSousParametre(u"N'importe"), element);
  EXPECT_EQ(s->GetSousParametre(u"Elements.X"), nullptr);
}

}  // namespace

}  // namespace SerialisateurParametreTableauTest
