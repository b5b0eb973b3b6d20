#include <gtest/gtest.h>

#include "platform/DocumentXml.h"
#include "shell/SauvegardeurXML.h"

namespace SauvegardeurXMLTest {

namespace {

IXMLDocument Document(const Chaine& AXml) {
  IXMLDocument document = TDocumentXml::Creer();
  document.ChargerXml(AXml);
  return document;
}

TEST(SauvegardeurXML, EcritChaqueTypeEnXml) {
  TProprietes p;
  p.Ajouter(u"i", -3);
  p.Ajouter(u"c", 4000000000u);
  p.Ajouter(u"l", int64_t{-5000000000});
  p.Ajouter(u"x", Extended{1.5});
  p.Ajouter(u"d", TypeValeurProp::DateHeure(45000.25));
  p.Ajouter(u"s", u"a<b\r\nc");
  p.Ajouter(u"b", true);
  p.Ajouter(u"f", false);
  const uint8_t octets[] = {0x0A, 0xFF};
  p.AjouterBlob(u"o", octets, 2);
  p.AjouterBlob(u"v", nullptr, 0);
  const uint8_t ensemble[] = {0x0E};
  p.AjouterSet(u"e", ensemble, 1);
  p.Ajouter(u"p.q", 1);
  IXMLDocument document = Document(u"<Options/>");
  TSauvegardeurXML::EcrireXML(p, document.ElementDocument());
  EXPECT_EQ(document.EnUtf8(),
            "<Options>\r\n"
            "\t<Boolean nom=\"b\" val=\"-1\"/>\r\n"
            "\t<Cardinal nom=\"c\" val=\"4000000000\"/>\r\n"
            "\t<TDateTime nom=\"d\" val=\"45000.25\"/>\r\n"
            "\t<Set nom=\"e\">0E00000000000000000000000000000000000000000000000000000000000000</Set>\r\n"
            "\t<Boolean nom=\"f\" val=\"0\"/>\r\n"
            "\t<Integer nom=\"i\" val=\"-3\"/>\r\n"
            "\t<Int64 nom=\"l\" val=\"-5000000000\"/>\r\n"
            "\t<Blob nom=\"o\">0AFF</Blob>\r\n"
            "\t<Proprietes nom=\"p\">\r\n"
            "\t\t<Integer nom=\"q\" val=\"1\"/>\r\n"
            "\t</Proprietes>\r\n"
            "\t<String nom=\"s\">a&lt;b\r\nc</String>\r\n"
            "\t<Blob nom=\"v\"/>\r\n"
            "\t<Extended nom=\"x\" val=\"1.5\"/>\r\n"
            "</Options>\r\n");

  TProprietes relu;
  relu.Ajouter(u"a_effacer", 1);
  EXPECT_EQ(TSauvegardeurXML::LireXML(relu, document.ElementDocument()), 0);
  EXPECT_FALSE(relu.ProprieteExiste(u"a_effacer"));
  int32_t n = 0;
  for (auto e = p.GetEnumerator(); e.MoveNext(); ++n) {
    const TypeCoupleEnumere couple = e.GetCurrent();
    ASSERT_TRUE(relu.ProprieteExiste(couple.PathProp)) << VersUtf8(couple.PathProp);
    EXPECT_TRUE(ValeursEgales(couple.ValeurProp, relu.GetAvecException(couple.PathProp))) << VersUtf8(couple.PathProp);
  }
  EXPECT_EQ(n, 12);
  EXPECT_EQ(relu.Get(u"s", u""), u"a<b\r\nc");
}

TEST(SauvegardeurXML, LectureDesFormesBooleennesEtNombres) {
  IXMLDocument document = Document(
      u"<O><Boolean nom=\"a\" val=\"True\"/><Boolean nom=\"b\" val=\"false\"/><Boolean nom=\"c\" val=\"2\"/>"
      u"<Cardinal nom=\"d\" val=\"4294967295\"/><String nom=\"e\"/><Blob nom=\"f\">ABC</Blob>"
      u"<Set nom=\"g\">01</Set></O>");
  TProprietes p;
  TSauvegardeurXML::LireXML(p, document.ElementDocument());
  EXPECT_TRUE(p.Get(u"a", false));
  EXPECT_FALSE(p.Get(u"b", true));
  EXPECT_TRUE(p.Get(u"c", false));
  EXPECT_EQ(p.Get(u"d", 0u), 4294967295u);
  EXPECT_EQ(p.Get(u"e", u"x"), u"");
  EXPECT_EQ(p.GetBlob(u"f"), std::vector<uint8_t>{0xAB});
  uint8_t ensemble[2] = {};
  p.GetSet(u"g", ensemble, 2);
  EXPECT_EQ(ensemble[0], 1);
}

// An empty set element, as an editor leaves it, reads as the empty set.
TEST(SauvegardeurXML, EnsembleVideLuCommeEnsembleVide) {
  IXMLDocument document = Document(u"<O><Set nom=\"g\"/><Set nom=\"h\"></Set></O>");
  TProprietes p;
  TSauvegardeurXML::LireXML(p, document.ElementDocument());
  for (const char16_t* nom : {u"g", u"h"}) {
    uint8_t ensemble[2] = {0xFF, 0xFF};
    EXPECT_TRUE(p.GetSet(nom, ensemble, 2)) << VersUtf8(nom);
    EXPECT_EQ(ensemble[0], 0) << VersUtf8(nom);
    EXPECT_EQ(ensemble[1], 0) << VersUtf8(nom);
  }
}

TEST(SauvegardeurXML, ErreursDeLecture) {
  struct Cas {
    const char16_t* xml;
    const char16_t* message;
  };
  const Cas cas[] = {
      {u"<O><Integer nom=\"a\" val=\"1\"/><Float nom=\"b\" val=\"1\"/></O>", u"Tag de type inconnu : Float"},
      {u"<O><Integer nom=\"a\" val=\"1\"/><Integer nom=\"A\" val=\"2\"/></O>",
       u"La liste de chaînes n'autorise pas les doublons"},
      {u"<O><Integer nom=\"a\" val=\"1\"/><Boolean nom=\"b\" val=\"oui\"/></O>",
       u"'oui' n'est pas une valeur booléenne"},
      {u"<O><Integer nom=\"a\" val=\"1\"/><Integer nom=\"b\" val=\"1x\"/></O>",
       u"'1x' n'est pas une valeur entière valide"},
  };
  for (const Cas& c : cas) {
    IXMLDocument document = Document(c.xml);
    TProprietes p;
    try {
      TSauvegardeurXML::LireXML(p, document.ElementDocument());
      ADD_FAILURE() << VersUtf8(c.message);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    // What was read before the failure stays.
    EXPECT_EQ(p.Get(u"a", 0), 1) << VersUtf8(c.message);
  }
  IXMLDocument document = Document(u"<O><Proprietes nom=\"s\"><Integer nom=\"a\" val=\"1\"/><X/></Proprietes></O>");
  TProprietes p;
  EXPECT_THROW(TSauvegardeurXML::LireXML(p, document.ElementDocument()), EExceptionSauvegardeurXML);
}

TEST(SauvegardeurXML, MettreAJourGardeLeReste) {
  IXMLDocument document = Document(u"<O><Integer nom=\"a\" val=\"5\"/><Integer nom=\"inconnue\" val=\"6\"/></O>");
  TProprietes reference;
  reference.Ajouter(u"a", 1);
  reference.Ajouter(u"b", 2);
  TProprietes reste;
  EXPECT_EQ(TSauvegardeurXML::MettreAJourXML(reference, document.ElementDocument(), &reste), 0);
  EXPECT_EQ(reference.Get(u"a", 0), 5);
  EXPECT_EQ(reference.Get(u"b", 0), 2);
  EXPECT_FALSE(reference.ProprieteExiste(u"inconnue"));
  EXPECT_EQ(reste.NbProprietes(), 1);
  EXPECT_EQ(reste.Get(u"inconnue", 0), 6);
  TProprietes reference2;
  reference2.Ajouter(u"a", 1);
  TSauvegardeurXML::MettreAJourXML(reference2, document.ElementDocument(), nullptr);
  EXPECT_EQ(reference2.Get(u"a", 0), 5);
}

}  // namespace

}  // namespace SauvegardeurXMLTest
