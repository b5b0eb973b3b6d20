#include "http/EntitesHtml.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Conversions.h"
#include "platform/Texte.h"

namespace EntitesHtmlTest {

// The codes that the table names, found by asking it for every character.
std::vector<uint32_t> CodesNommes(const TEntitesHtml& AEntites) {
  std::vector<uint32_t> codes;
  for (uint32_t code = 0; code <= 0xFFFF; ++code) {
    if (AEntites.EntiteDuCaractere(static_cast<Char>(code)).rfind(u"&#", 0) != 0) codes.push_back(code);
  }
  return codes;
}

TEST(EntitesHtml, NombreParListe) {
  const auto codes = CodesNommes(TEntitesHtml::Instance());
  EXPECT_EQ(codes.size(), 252u);
  size_t latin1 = 0;
  size_t sgml = 0;
  for (uint32_t code : codes) {
    if (code >= 160 && code <= 255) ++latin1;
    if (code == 34 || code == 38 || code == 60 || code == 62) ++sgml;
  }
  EXPECT_EQ(latin1, 96u);
  EXPECT_EQ(sgml, 4u);
}

struct CasEntite {
  uint32_t code;
  Chaine entite;
};

const CasEntite kEntites[] = {
    {34, u"&quot;"},       {38, u"&amp;"},        {60, u"&lt;"},        {62, u"&gt;"},
    {160, u"&nbsp;"},      {161, u"&iexcl;"},     {173, u"&shy;"},      {191, u"&iquest;"},
    {192, u"&Agrave;"},    {198, u"&AElig;"},     {208, u"&ETH;"},      {215, u"&times;"},
    {222, u"&THORN;"},     {223, u"&szlig;"},     {233, u"&eacute;"},   {247, u"&divide;"},
    {255, u"&yuml;"},      {402, u"&fnof;"},      {913, u"&Alpha;"},    {929, u"&Rho;"},
    {931, u"&Sigma;"},     {937, u"&Omega;"},     {945, u"&alpha;"},    {962, u"&sigmaf;"},
    {969, u"&omega;"},     {977, u"&thetasym;"},  {978, u"&upsih;"},    {982, u"&piv;"},
    {8226, u"&bull;"},     {8254, u"&oline;"},    {8260, u"&frasl;"},   {8465, u"&image;"},
    {8472, u"&weierp;"},   {8501, u"&alefsym;"},  {8629, u"&crarr;"},   {8660, u"&hArr;"},
    {8704, u"&forall;"},   {8756, u"&there4;"},   {8901, u"&sdot;"},    {9001, u"&lang;"},
    {9002, u"&rang;"},     {9674, u"&loz;"},      {9830, u"&diams;"},   {338, u"&OElig;"},
    {376, u"&Yuml;"},      {710, u"&circ;"},      {732, u"&tilde;"},    {8194, u"&ensp;"},
    {8204, u"&zwnj;"},     {8211, u"&ndash;"},    {8222, u"&bdquo;"},   {8240, u"&permil;"},
    {8250, u"&rsaquo;"},   {8364, u"&euro;"},
    // Without a name: the numeric form.
    {39, u"&#39;"},        {159, u"&#159;"},      {256, u"&#256;"},     {930, u"&#930;"},
    {8364 + 1, u"&#8365;"},
};

TEST(EntitesHtml, EntitesDesCaracteres) {
  const TEntitesHtml& entites = TEntitesHtml::Instance();
  for (const auto& c : kEntites) {
    EXPECT_EQ(entites.EntiteDuCaractere(static_cast<Char>(c.code)), c.entite) << c.code;
    if (c.entite.rfind(u"&#", 0) == 0) continue;
    uint32_t code = 0;
    EXPECT_TRUE(entites.CodeDeLEntite(c.entite, code)) << c.code;
    EXPECT_EQ(code, c.code);
  }
  // Names compare with their case.
  uint32_t code = 0;
  EXPECT_TRUE(entites.CodeDeLEntite(u"&Eacute;", code));
  EXPECT_EQ(code, 201u);
  EXPECT_FALSE(entites.CodeDeLEntite(u"&EURO;", code));
  EXPECT_FALSE(entites.CodeDeLEntite(u"&Nbsp;", code));
}

TEST(EntitesHtml, TexteDeChaqueEntiteAllerRetour) {
  const TEntitesHtml& entites = TEntitesHtml::Instance();
  Chaine noms;
  Chaine numeriques;
  for (uint32_t code : CodesNommes(entites)) {
    noms += u"x" + entites.EntiteDuCaractere(static_cast<Char>(code));
    numeriques += u"x&#" + UIntToStr(code) + u";";
  }
  EXPECT_EQ(entites.RemplacerNomsEntitesParCodes(noms), numeriques);
  EXPECT_EQ(entites.RemplacerCodesEntitesParNoms(numeriques), noms);
  EXPECT_EQ(entites.RemplacerCodesEntitesParNoms(entites.RemplacerNomsEntitesParCodes(noms)), noms);
}

TEST(EntitesHtml, UneSeuleTableDuProgramme) {
  EXPECT_EQ(&TEntitesHtml::Instance(), &TEntitesHtml::Instance());
}

}  // namespace EntitesHtmlTest
