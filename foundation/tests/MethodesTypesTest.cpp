#include "foundation/MethodesTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "foundation/BinaryFormatter.h"
#include "foundation/OutilDuree.h"
#include "foundation/Trace.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Chaines.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"

namespace MethodesTypesTest {

namespace {

std::unique_ptr<TBinaryFormatter> Formateur(TMemoryStream& AFlux) {
  return std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, &AFlux, false, nullptr);
}

template <class TM>
std::string Ecrire(const typename TM::TValeur& AValeur) {
  TMemoryStream flux;
  TM::Serialiser(AValeur, Formateur(flux).get(), TFSComplet::Classe());
  return Hex(flux);
}

template <class TM>
typename TM::TValeur Lire(const std::string& AHex) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, AHex);
  return TM::Deserialiser(Formateur(flux).get(), TFSComplet::Classe());
}

TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (uint8_t s : ASemaines) domaine.Inclure(s);
  return domaine;
}

class TObjetTracable : public TCustomTracable {
 public:
  Chaine TracerContenu(TCustomTraceur* ATraceur) override { return ATraceur->TracerChaine(Chaine(u"contenu")); }
};

}  // namespace

TEST(MethodesTypes, ComparaisonsDesEdgeCases) {
  struct Cas {
    const char* nom;
    std::function<int()> comparer;
    int attendu;
  };
  const Cas cas[] = {
      {"dates proches", [] { return TMethodesDateTime::Comparer(40000.0, 40000.0 + 1e-9, 0, nullptr); }, 0},
      {"reels 1 et 1+2e-12", [] { return TMethodesReal::Comparer(1.0, 1.0 + 2e-12, 0, nullptr); }, -1},
      {"reels inverses", [] { return TMethodesReal::Comparer(1.0, 2.0, 1, nullptr); }, 1},
      {"single tolerance", [] { return TMethodesSingle::Comparer(1.0f, 1.00005f, 0, nullptr); }, 0},
      {"single ecart", [] { return TMethodesSingle::Comparer(1.0f, 1.001f, 0, nullptr); }, -1},
      {"chaines casse", [] { return TMethodesString::Comparer(u"abc", u"ABC", 0, nullptr); }, 0},
      {"chaines mode 1", [] { return TMethodesString::Comparer(u"a", u"b", 1, nullptr); }, 1},
      {"chaines accents", [] { return TMethodesString::Comparer(u"é", u"f", 0, nullptr); }, -1},
      {"booleens", [] { return TMethodesBooleen::Comparer(false, true, 0, nullptr); }, -1},
      {"booleens mode 1", [] { return TMethodesBooleen::Comparer(false, true, 1, nullptr); }, 1},
      {"cardinaux non signes", [] { return TMethodesCardinal::Comparer(0xFFFFFFFFu, 1u, 0, nullptr); }, 1},
      {"entiers signes", [] { return TMethodesInteger::Comparer(-1, 1, 0, nullptr); }, -1},
      {"int64", [] { return TMethodesInt64::Comparer(int64_t{1} << 40, 5, 0, nullptr); }, 1},
      {"domaines {5} et {1,2,3}",
       [] { return TMethodesTypeDomaine::Comparer(Semaines({5}), Semaines({1, 2, 3}), 0, nullptr); }, -1},
      {"domaines mode 1",
       [] { return TMethodesTypeDomaine::Comparer(Semaines({5}), Semaines({1, 2, 3}), 1, nullptr); }, 1},
      {"durees tolerantes",
       [] { return TMethodesDuree::Comparer(TypeDuree{1.0}, TypeDuree{1.0 + 1e-13}, 1, nullptr); }, 0},
      {"durees mode ignore", [] { return TMethodesDuree::Comparer(TypeDuree{1.0}, TypeDuree{2.0}, 1, nullptr); }, -1},
  };
  for (const auto& c : cas) EXPECT_EQ(c.comparer(), c.attendu) << c.nom;
}

TEST(MethodesTypes, InterfacesParAdresse) {
  IPtr<IInterface> a(new TObjetInterfacable(true));
  IPtr<IInterface> b(new TObjetInterfacable(true));
  const int attendu = reinterpret_cast<uintptr_t>(a.get()) < reinterpret_cast<uintptr_t>(b.get()) ? -1 : 1;
  EXPECT_EQ(TMethodesInterface::Comparer(a, b, 0, nullptr), attendu);
  EXPECT_EQ(TMethodesInterface::Comparer(a, b, 1, nullptr), -attendu);
  EXPECT_EQ(TMethodesInterface::Comparer(a, a, 0, nullptr), 0);
  EXPECT_EQ(TMethodesInterface::Comparer(nullptr, a, 0, nullptr), -1);
}

TEST(MethodesTypes, ValeursNullesEtVider) {
  EXPECT_FALSE(TMethodesInteger::EstValeurNulle(0));
  EXPECT_TRUE(TMethodesReal::EstValeurNulle(std::nan("")));
  EXPECT_FALSE(TMethodesReal::EstValeurNulle(0.0));
  EXPECT_TRUE(TMethodesString::EstValeurNulle(u""));
  EXPECT_FALSE(TMethodesString::EstValeurNulle(u"x"));
  EXPECT_TRUE(TMethodesSingle::EstValeurNulle(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_TRUE(TMethodesDuree::EstValeurNulle(TypeDuree{std::nan("")}));
  EXPECT_FALSE(TMethodesBooleen::EstValeurNulle(false));
  EXPECT_FALSE(TMethodesCardinal::EstValeurNulle(0));
  EXPECT_TRUE(TMethodesTypeDomaine::EstValeurNulle(DomaineVide));
  // Week 53 is outside the weeks that count.
  EXPECT_TRUE(TMethodesTypeDomaine::EstValeurNulle(Semaines({53})));
  EXPECT_FALSE(TMethodesTypeDomaine::EstValeurNulle(Semaines({52})));
  EXPECT_TRUE(TMethodesInterface::EstValeurNulle(nullptr));
  EXPECT_TRUE(TMethodesObject::EstValeurNulle(nullptr));

  TDateTime date = 41000.5;
  TMethodesDateTime::Vider(date, true);
  EXPECT_EQ(date, 0.0);
  EXPECT_FALSE(TMethodesDateTime::EstValeurNulle(date));
  EXPECT_TRUE(TMethodesDateTime::EstValeurNulle(std::nan("")));

  Chaine texte = u"abc";
  TMethodesString::Vider(texte, false);
  EXPECT_TRUE(texte.empty());
  TypeDomaine domaine = Semaines({3});
  TMethodesTypeDomaine::Vider(domaine, false);
  EXPECT_EQ(domaine.Image(), 0u);
  IPtr<IInterface> interface(new TObjetInterfacable(true));
  TMethodesInterface::Vider(interface, false);
  EXPECT_FALSE(interface);
}

TEST(MethodesTypes, ViderObjetLibereSeulementSiDemande) {
  auto* garde = new TObjetInterfacable(false);
  IPtr<IInterface> reference(garde);
  TObject* objet = garde;
  TMethodesObject::Vider(objet, false);
  EXPECT_EQ(objet, nullptr);
  EXPECT_TRUE(garde->Construit() && !garde->EnDestruction());
  objet = garde;
  TMethodesObject::Vider(objet, true);
  EXPECT_EQ(objet, nullptr);
}

TEST(MethodesTypes, FormesSerialisees) {
  struct Cas {
    const char* nom;
    std::function<std::string()> ecrire;
    const char* hex;
  };
  const Cas cas[] = {
      {"booleen", [] { return Ecrire<TMethodesBooleen>(true); }, "01"},
      {"cardinal", [] { return Ecrire<TMethodesCardinal>(0x01020304u); }, "04030201"},
      {"entier", [] { return Ecrire<TMethodesInteger>(-2); }, "FEFFFFFF"},
      {"int64", [] { return Ecrire<TMethodesInt64>(-2); }, "FEFFFFFFFFFFFFFF"},
      {"reel 1.5", [] { return Ecrire<TMethodesReal>(1.5); }, "000000000000F83F"},
      {"single 1.5 en double", [] { return Ecrire<TMethodesSingle>(1.5f); }, "000000000000F83F"},
      {"date 1.5", [] { return Ecrire<TMethodesDateTime>(1.5); }, "000000000000F83F"},
      {"duree 1.5 jour", [] { return Ecrire<TMethodesDuree>(TypeDuree{1.5}); }, "000000000000F83F"},
      {"chaine", [] { return Ecrire<TMethodesString>(u"SA"); }, "020000005341"},
      {"domaine 1,2,3,5", [] { return Ecrire<TMethodesTypeDomaine>(Semaines({1, 2, 3, 5})); }, "2E00000000000000"},
      {"interface nil", [] { return Ecrire<TMethodesInterface>(nullptr); }, "030000004E494C"},
      {"objet nil", [] { return Ecrire<TMethodesObject>(nullptr); }, "030000004E494C"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.ecrire(), c.hex) << c.nom;
}

TEST(MethodesTypes, Relectures) {
  EXPECT_EQ(Lire<TMethodesSingle>("000000000000F83F"), 1.5f);
  EXPECT_EQ(Lire<TMethodesBooleen>("02").Octet, 2);
  EXPECT_EQ(Lire<TMethodesCardinal>("04030201"), 0x01020304u);
  EXPECT_EQ(Lire<TMethodesString>("020000005341"), u"SA");
  EXPECT_EQ(Lire<TMethodesTypeDomaine>("2E00000000000000").VersChaineCourte(), u"[1..3,5]");
  EXPECT_EQ(Lire<TMethodesDuree>("000000000000F83F").FValeur, 1.5);
  EXPECT_FALSE(Lire<TMethodesInterface>("030000004E494C"));
  EXPECT_EQ(Lire<TMethodesObject>("030000004E494C"), nullptr);
}

TEST(MethodesTypes, FluxTropCourtLeve) {
  EXPECT_THROW(Lire<TMethodesCardinal>("0102"), EReadError);
  // A formatter that does not raise still makes the read fail.
  TMemoryStream flux;
  RemplirDepuisHex(flux, "01");
  TBinaryFormatter formateur(TEncoding::UTF8(), false, &flux, false, nullptr);
  EXPECT_THROW(TMethodesReal::Deserialiser(&formateur, TFSComplet::Classe()), EReadError);
}

TEST(MethodesTypes, Traces) {
  TCustomTraceur traceur;
  EXPECT_EQ(TMethodesBooleen::Tracer(true, false, &traceur), u"BOOLEAN\r\nValeur = TRUE\r\n");
  EXPECT_EQ(TMethodesCardinal::Tracer(4000000000u, false, &traceur), u"CARDINAL\r\nValeur = 4000000000\r\n");
  EXPECT_EQ(TMethodesInteger::Tracer(-3, false, &traceur), u"INTEGER\r\nValeur = -3\r\n");
  EXPECT_EQ(TMethodesInt64::Tracer(-3, false, &traceur), u"INT64\r\nValeur = -3\r\n");
  EXPECT_EQ(TMethodesReal::Tracer(1.5, false, &traceur), u"REAL\r\nValeur = 1,5\r\n");
  EXPECT_EQ(TMethodesSingle::Tracer(0.25f, false, &traceur), u"SINGLE\r\nValeur = 0,25\r\n");
  EXPECT_EQ(TMethodesString::Tracer(u"abc", false, &traceur), u"STRING\r\nValeur = abc\r\n");
  EXPECT_EQ(TMethodesTypeDomaine::Tracer(Semaines({1, 2, 3, 5}), false, &traceur),
            u"TypeDomaine\r\nValeur = [1..3,5]\r\n");
  EXPECT_EQ(TMethodesDuree::Tracer(TypeDuree{1.5}, false, &traceur),
            u"TypeDuree\r\nValeur = " + TOutilDuree::DureeEnChaineDebug(TypeDuree{1.5}) + u"\r\n");
  EXPECT_EQ(TMethodesDateTime::Tracer(EncodeDate(2011, 9, 5) + 0.5, false, &traceur),
            u"TDateTime\r\nValeur = " + DateTimeToStr(EncodeDate(2011, 9, 5) + 0.5, FormatSettings()) + u"\r\n");
}

TEST(MethodesTypes, TracesDeReferences) {
  TCustomTraceur traceur;
  EXPECT_EQ(TMethodesInterface::Tracer(nullptr, false, &traceur), u"IINTERFACE\r\nValeur = $00000000\r\nNIL\r\n");
  EXPECT_EQ(TMethodesObject::Tracer(nullptr, false, &traceur), u"TOBJECT\r\nValeur = $00000000\r\nNIL\r\n");

  IPtr<IInterface> simple(new TObjetInterfacable(true));
  const Chaine adresse = u"$" + IntToHex(reinterpret_cast<uintptr_t>(simple.get()), 8);
  EXPECT_EQ(TMethodesInterface::Tracer(simple, false, &traceur),
            u"IINTERFACE\r\nValeur = " + adresse + u"\r\nInterface non traçable\r\n");

  TObject objet;
  EXPECT_EQ(TMethodesObject::Tracer(&objet, false, &traceur),
            u"TOBJECT\r\nValeur = $" + IntToHex(reinterpret_cast<uintptr_t>(&objet), 8) +
                u"\r\nObjet non traçable\r\n");

  TObjetTracable tracable;
  const Chaine trace = TMethodesObject::Tracer(&tracable, true, &traceur);
  EXPECT_NE(trace.find(u"contenu"), Chaine::npos);
  EXPECT_EQ(traceur.Indentation(), 0);
}

TEST(MethodesTypes, MetaInformations) {
  struct Cas {
    IPtr<IMetaInfo> metaInfo;
    const char16_t* nom;
  };
  const Cas cas[] = {
      {TMethodesBooleen::DeclarerMetaInfo(), u"BOOLEAN"},  {TMethodesCardinal::DeclarerMetaInfo(), u"CARDINAL"},
      {TMethodesDateTime::DeclarerMetaInfo(), u"TDateTime"}, {TMethodesInt64::DeclarerMetaInfo(), u"INT64"},
      {TMethodesTypeDomaine::DeclarerMetaInfo(), u"TypeDomaine"}, {TMethodesInteger::DeclarerMetaInfo(), u"INTEGER"},
      {TMethodesReal::DeclarerMetaInfo(), u"REAL"},        {TMethodesString::DeclarerMetaInfo(), u"STRING"},
      {TMethodesDuree::DeclarerMetaInfo(), u"TypeDuree"},  {TMethodesInterface::DeclarerMetaInfo(), u"IINTERFACE"},
      {TMethodesSingle::DeclarerMetaInfo(), u"SINGLE"},
  };
  for (const auto& c : cas) {
    ASSERT_TRUE(c.metaInfo);
    EXPECT_EQ(c.metaInfo->GetNom(), c.nom);
  }
  // Other names find the same entry; a second declaration answers it again.
  IPtr<IMetaInfo> parNom;
  TSingletonMetaInfo::GetMetaInfoParNom(u"LONGWORD", parNom);
  EXPECT_EQ(parNom, TMethodesCardinal::DeclarerMetaInfo());
  TSingletonMetaInfo::GetMetaInfoParNom(u"DOUBLE", parNom);
  EXPECT_EQ(parNom, TMethodesReal::DeclarerMetaInfo());
  TSingletonMetaInfo::GetMetaInfoParNom(u"LONGINT", parNom);
  EXPECT_EQ(parNom, TMethodesInteger::DeclarerMetaInfo());

  IPtr<IMetaInfoClasse> classeTObject;
  TSingletonMetaInfo::GetMetaInfoClasse(TObject::StaticClass(), classeTObject);
  EXPECT_EQ(TMethodesObject::DeclarerMetaInfo(), IPtr<IMetaInfo>(classeTObject));
}

TEST(MethodesTypes, OperationsAbstraitesDuModele) {
  uint32_t valeur = 7;
  TMethodes<uint32_t>::Vider(valeur, false);
  EXPECT_EQ(valeur, 0u);
  EXPECT_FALSE(TMethodes<uint32_t>::EstValeurNulle(0));
  EXPECT_THROW(TMethodes<uint32_t>::DeclarerMetaInfo(), EAbstractError);
  EXPECT_THROW(TMethodes<uint32_t>::Comparer(1, 2, 0, nullptr), EAbstractError);
  EXPECT_THROW(TMethodes<uint32_t>::Tracer(1, false, nullptr), EAbstractError);
  EXPECT_THROW(TMethodes<uint32_t>::Serialiser(1, nullptr, nullptr), EAbstractError);
  EXPECT_THROW(TMethodes<uint32_t>::Deserialiser(nullptr, nullptr), EAbstractError);
}

}  // namespace MethodesTypesTest
