// The XML formatter of the identity card: bytes written, escaping, reading
// back and its errors.
#include "storage/common/FormateurXml.h"

#include <gtest/gtest.h>

#include "platform/Flux.h"

namespace FormateurXmlTest {

namespace {

std::string Texte(const TBytesStream& AFlux) {
  const std::vector<uint8_t> octets = AFlux.Bytes();
  return std::string(octets.begin(), octets.end());
}

}  // namespace

TEST(FormateurXml, EcritureEtEchappement) {
  TBytesStream flux;
  TFormateurXml formateur(&flux);
  formateur.BeginWriteSection(u"A");
  formateur.BeginWriteSection(u"B");
  formateur.WriteString(u"x < y & \"z\" > 0");
  formateur.EndWriteSection();
  formateur.BeginWriteSection(u"N");
  formateur.WriteCardinal(12);
  formateur.EndWriteSection();
  formateur.EndWriteSection();
  EXPECT_EQ(Texte(flux),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><A><B>x &lt; y &amp; \"z\" &gt; 0</B><N>12</N></A>");
}

TEST(FormateurXml, FinSansDebut) {
  TBytesStream flux;
  TFormateurXml formateur(&flux);
  try {
    formateur.EndWriteSection();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Des balises XML ouvrantes et fermantes ne concordent pas.");
  }
}

TEST(FormateurXml, Relecture) {
  TBytesStream flux;
  {
    TFormateurXml formateur(&flux);
    formateur.BeginWriteSection(u"A");
    formateur.BeginWriteSection(u"B");
    formateur.WriteString(u"1 < 2");
    formateur.EndWriteSection();
    formateur.BeginWriteSection(u"V");
    formateur.EndWriteSection();
    formateur.BeginWriteSection(u"N");
    formateur.WriteCardinal(7);
    formateur.EndWriteSection();
    formateur.EndWriteSection();
  }
  flux.SetPosition(0);
  TFormateurXml lecteur(&flux);
  Chaine texte;
  uint32_t nombre = 0;
  EXPECT_EQ(lecteur.BeginReadSection(u"A"), 0);
  lecteur.BeginReadSection(u"B");
  lecteur.ReadString(texte);
  EXPECT_EQ(texte, u"1 < 2");
  lecteur.BeginReadSection(u"V");
  // An empty element: no text node, nothing consumed.
  lecteur.ReadString(texte);
  EXPECT_EQ(texte, u"");
  lecteur.BeginReadSection(u"N");
  lecteur.ReadCardinal(nombre);
  EXPECT_EQ(nombre, 7u);
}

TEST(FormateurXml, ErreursDeLecture) {
  TBytesStream malForme(std::vector<uint8_t>{'<', 'A', '>', '<', '/', 'B', '>'});
  TFormateurXml lecteur(&malForme);
  try {
    lecteur.BeginReadSection(u"A");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"XML mal formé");
  }
  TBytesStream bien(std::vector<uint8_t>{'<', 'A', '>', '<', '/', 'A', '>'});
  TFormateurXml autre(&bien);
  try {
    autre.BeginReadSection(u"B");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Type de noeud inattendu");
  }
}

}  // namespace FormateurXmlTest
