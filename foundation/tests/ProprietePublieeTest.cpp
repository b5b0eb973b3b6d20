#include "foundation/ProprietePubliee.h"

#include <gtest/gtest.h>

namespace ProprietePublieeTest {

// Never instantiated: a named namespace keeps their class operations from
// being reported as unused.
namespace essai_proprietes_publiees {

class TAvecProprietes : public TObject {
  MK_CLASSE(TAvecProprietes);
};
MK_DEFINIR_CLASSE(TAvecProprietes, TObject, nullptr)

class TDerivee : public TAvecProprietes {
  MK_CLASSE(TDerivee);
};
MK_DEFINIR_CLASSE(TDerivee, TAvecProprietes, nullptr)

class TAvecTrou : public TObject {
  MK_CLASSE(TAvecTrou);
};
MK_DEFINIR_CLASSE(TAvecTrou, TObject, nullptr)

}  // namespace essai_proprietes_publiees

namespace {

using namespace essai_proprietes_publiees;

inline constexpr TTypeInfo TypeInfo_TDerivee = TypeInfoClasse<TDerivee>(u"TDerivee");

const TInfoProprietePubliee kProprietesBase[] = {
    {u"Numero", &TypeInfo_Cardinal, 0, true},
    {u"Libelle", &TypeInfo_String, 1, false},
};
const TInfoProprietePubliee kProprietesDerivee[] = {
    {u"Fille", &TypeInfo_TDerivee, 2, true},
    {u"SansNumero", &TypeInfo_Boolean, TInfoProprietePubliee::kSansNumero, true},
};
const TInfoProprietePubliee kProprietesTrou[] = {
    {u"A", &TypeInfo_Integer, 0, true},
    {u"C", &TypeInfo_Integer, 2, true},
};

void Declarer() {
  DeclarerInfosProprietesPubliees(TAvecProprietes::StaticClass(), kProprietesBase, 2);
  DeclarerInfosProprietesPubliees(TDerivee::StaticClass(), kProprietesDerivee, 2);
  DeclarerInfosProprietesPubliees(TAvecTrou::StaticClass(), kProprietesTrou, 2);
}

class TEntreeMarquee : public TProprietePubliee {
 public:
  static TProprietePubliee* Creer() { return new TEntreeMarquee(); }
};

}  // namespace

TEST(ProprietePubliee, ListeAncetresDAbord) {
  Declarer();
  const TListeProprietesPubliees liste(TDerivee::StaticClass());
  ASSERT_EQ(liste.Count(), 4);
  EXPECT_EQ(liste.Items(0)->Libelle(), u"Numero");
  EXPECT_EQ(liste.Items(0)->NomDuType(), u"CARDINAL");
  EXPECT_EQ(liste.Items(0)->Type(), tkInteger);
  EXPECT_EQ(liste.Items(0)->Classe(), TObject::StaticClass());
  EXPECT_TRUE(liste.Items(0)->Stockee());
  EXPECT_EQ(liste.Items(0)->ClasseParente(), TDerivee::StaticClass());
  EXPECT_EQ(liste.Items(1)->NomDuType(), u"STRING");
  EXPECT_FALSE(liste.Items(1)->Stockee());
  EXPECT_EQ(liste.Items(2)->Libelle(), u"Fille");
  EXPECT_EQ(liste.Items(2)->Type(), tkClass);
  EXPECT_EQ(liste.Items(2)->Classe(), TDerivee::StaticClass());
  EXPECT_EQ(liste.Items(2)->NomDuType(), u"TDERIVEE");
  // Without a number: the next position.
  EXPECT_EQ(liste.Items(3)->Libelle(), u"SansNumero");
  EXPECT_EQ(liste.Items(3)->NomDuType(), u"BOOLEAN");
}

TEST(ProprietePubliee, TrouDansLaNumerotation) {
  Declarer();
  const TListeProprietesPubliees liste(TAvecTrou::StaticClass());
  ASSERT_EQ(liste.Count(), 3);
  EXPECT_EQ(liste.Items(0)->Libelle(), u"A");
  const TProprietePubliee& vide = *liste.Items(1);
  EXPECT_EQ(vide.Libelle(), u"");
  EXPECT_EQ(vide.NomDuType(), u"");
  EXPECT_EQ(vide.Type(), tkUnknown);
  EXPECT_EQ(vide.Classe(), TObject::StaticClass());
  EXPECT_FALSE(vide.Stockee());
  EXPECT_EQ(liste.Items(2)->Libelle(), u"C");
}

TEST(ProprietePubliee, ListeVidePourNilEtAjoutDEntreeVide) {
  TListeProprietesPubliees liste(nullptr, &TEntreeMarquee::Creer);
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liste.AjouterProprieteVide(), 0);
  EXPECT_EQ(liste.AjouterProprieteVide(), 1);
  EXPECT_NE(dynamic_cast<TEntreeMarquee*>(liste.Items(1)), nullptr);
  EXPECT_EQ(liste.Items(1)->Type(), tkUnknown);
}

TEST(ProprietePubliee, TraceEtToString) {
  Declarer();
  const TListeProprietesPubliees liste(TDerivee::StaticClass());
  TCustomTraceur traceur;
  EXPECT_EQ(liste.Items(2)->Tracer(true, &traceur),
            u"TProprietePubliee\r\n  Libelle = Fille\r\n  NomDuType = TDERIVEE\r\n  Type = tkClass\r\n"
            u"  Classe = TDerivee\r\n");
  EXPECT_EQ(liste.Items(0)->Tracer(false, &traceur),
            u"TProprietePubliee\r\n  Libelle = Numero\r\n  NomDuType = CARDINAL\r\n  Type = tkInteger\r\n");
  EXPECT_EQ(TProprietePubliee::ToString(nullptr), u"NULL");
  EXPECT_FALSE(TProprietePubliee::ToString(liste.Items(0)).empty());
  liste.Items(0)->SetTraceActive(false);
  EXPECT_EQ(TProprietePubliee::ToString(liste.Items(0)), u"");
  EXPECT_EQ(liste.Items(0)->Tracer(true, &traceur), u"");
}

}  // namespace ProprietePublieeTest
