#include "http/EntitesHtml.h"

#include <cstdint>
#include <iterator>
#include <mutex>

#include "foundation/ClasseFinalisable.h"

MK_DEFINIR_CLASSE(TEntitesHtml, TEntitesSgml, nullptr)

namespace {

// The Latin-1 characters, from 160 ("&nbsp;") to 255 ("&yuml;"), in order.
const char16_t* const kEntitesHtmlLatin1[] = {
    u"nbsp",   u"iexcl",  u"cent",   u"pound",  u"curren", u"yen",    u"brvbar", u"sect",   u"uml",    u"copy",
    u"ordf",   u"laquo",  u"not",    u"shy",    u"reg",    u"macr",   u"deg",    u"plusmn", u"sup2",   u"sup3",
    u"acute",  u"micro",  u"para",   u"middot", u"cedil",  u"sup1",   u"ordm",   u"raquo",  u"frac14", u"frac12",
    u"frac34", u"iquest", u"Agrave", u"Aacute", u"Acirc",  u"Atilde", u"Auml",   u"Aring",  u"AElig",  u"Ccedil",
    u"Egrave", u"Eacute", u"Ecirc",  u"Euml",   u"Igrave", u"Iacute", u"Icirc",  u"Iuml",   u"ETH",    u"Ntilde",
    u"Ograve", u"Oacute", u"Ocirc",  u"Otilde", u"Ouml",   u"times",  u"Oslash", u"Ugrave", u"Uacute", u"Ucirc",
    u"Uuml",   u"Yacute", u"THORN",  u"szlig",  u"agrave", u"aacute", u"acirc",  u"atilde", u"auml",   u"aring",
    u"aelig",  u"ccedil", u"egrave", u"eacute", u"ecirc",  u"euml",   u"igrave", u"iacute", u"icirc",  u"iuml",
    u"eth",    u"ntilde", u"ograve", u"oacute", u"ocirc",  u"otilde", u"ouml",   u"divide", u"oslash", u"ugrave",
    u"uacute", u"ucirc",  u"uuml",   u"yacute", u"thorn",  u"yuml",
};
static_assert(std::size(kEntitesHtmlLatin1) == 96);

struct TypeEntiteHtml {
  uint16_t Code;
  const char16_t* Nom;
};

// The symbols and Greek letters, then the special characters other than
// " & < >, which the SGML table holds.
const TypeEntiteHtml kEntitesHtmlSymbolesEtSpeciales[] = {
    {402, u"fnof"},
    {913, u"Alpha"},     {914, u"Beta"},     {915, u"Gamma"},   {916, u"Delta"},   {917, u"Epsilon"},
    {918, u"Zeta"},      {919, u"Eta"},      {920, u"Theta"},   {921, u"Iota"},    {922, u"Kappa"},
    {923, u"Lambda"},    {924, u"Mu"},       {925, u"Nu"},      {926, u"Xi"},      {927, u"Omicron"},
    {928, u"Pi"},        {929, u"Rho"},      {931, u"Sigma"},   {932, u"Tau"},     {933, u"Upsilon"},
    {934, u"Phi"},       {935, u"Chi"},      {936, u"Psi"},     {937, u"Omega"},
    {945, u"alpha"},     {946, u"beta"},     {947, u"gamma"},   {948, u"delta"},   {949, u"epsilon"},
    {950, u"zeta"},      {951, u"eta"},      {952, u"theta"},   {953, u"iota"},    {954, u"kappa"},
    {955, u"lambda"},    {956, u"mu"},       {957, u"nu"},      {958, u"xi"},      {959, u"omicron"},
    {960, u"pi"},        {961, u"rho"},      {962, u"sigmaf"},  {963, u"sigma"},   {964, u"tau"},
    {965, u"upsilon"},   {966, u"phi"},      {967, u"chi"},     {968, u"psi"},     {969, u"omega"},
    {977, u"thetasym"},  {978, u"upsih"},    {982, u"piv"},
    {8226, u"bull"},     {8230, u"hellip"},  {8242, u"prime"},  {8243, u"Prime"},  {8254, u"oline"},
    {8260, u"frasl"},
    {8472, u"weierp"},   {8465, u"image"},   {8476, u"real"},   {8482, u"trade"},  {8501, u"alefsym"},
    {8592, u"larr"},     {8593, u"uarr"},    {8594, u"rarr"},   {8595, u"darr"},   {8596, u"harr"},
    {8629, u"crarr"},    {8656, u"lArr"},    {8657, u"uArr"},   {8658, u"rArr"},   {8659, u"dArr"},
    {8660, u"hArr"},
    {8704, u"forall"},   {8706, u"part"},    {8707, u"exist"},  {8709, u"empty"},  {8711, u"nabla"},
    {8712, u"isin"},     {8713, u"notin"},   {8715, u"ni"},     {8719, u"prod"},   {8721, u"sum"},
    {8722, u"minus"},    {8727, u"lowast"},  {8730, u"radic"},  {8733, u"prop"},   {8734, u"infin"},
    {8736, u"ang"},      {8743, u"and"},     {8744, u"or"},     {8745, u"cap"},    {8746, u"cup"},
    {8747, u"int"},      {8756, u"there4"},  {8764, u"sim"},    {8773, u"cong"},   {8776, u"asymp"},
    {8800, u"ne"},       {8801, u"equiv"},   {8804, u"le"},     {8805, u"ge"},     {8834, u"sub"},
    {8835, u"sup"},      {8836, u"nsub"},    {8838, u"sube"},   {8839, u"supe"},   {8853, u"oplus"},
    {8855, u"otimes"},   {8869, u"perp"},    {8901, u"sdot"},
    {8968, u"lceil"},    {8969, u"rceil"},   {8970, u"lfloor"}, {8971, u"rfloor"}, {9001, u"lang"},
    {9002, u"rang"},     {9674, u"loz"},
    {9824, u"spades"},   {9827, u"clubs"},   {9829, u"hearts"}, {9830, u"diams"},
    {338, u"OElig"},     {339, u"oelig"},    {352, u"Scaron"},  {353, u"scaron"},  {376, u"Yuml"},
    {710, u"circ"},      {732, u"tilde"},
    {8194, u"ensp"},     {8195, u"emsp"},    {8201, u"thinsp"}, {8204, u"zwnj"},   {8205, u"zwj"},
    {8206, u"lrm"},      {8207, u"rlm"},     {8211, u"ndash"},  {8212, u"mdash"},  {8216, u"lsquo"},
    {8217, u"rsquo"},    {8218, u"sbquo"},   {8220, u"ldquo"},  {8221, u"rdquo"},  {8222, u"bdquo"},
    {8224, u"dagger"},   {8225, u"Dagger"},  {8240, u"permil"}, {8249, u"lsaquo"}, {8250, u"rsaquo"},
    {8364, u"euro"},
};
static_assert(std::size(kEntitesHtmlSymbolesEtSpeciales) == 124 + 28);

Chaine EntiteNommeeHtml(const char16_t* ANom) {
  Chaine entite(u"&");
  entite += ANom;
  entite += u';';
  return entite;
}

std::mutex gVerrouEntitesHtml;
TEntitesHtml* gEntitesHtml = nullptr;

}  // namespace

TEntitesHtml::TEntitesHtml() {
  uint32_t code = 160;
  for (const char16_t* nom : kEntitesHtmlLatin1) AjouterEntite(code++, EntiteNommeeHtml(nom));
  for (const TypeEntiteHtml& entite : kEntitesHtmlSymbolesEtSpeciales) {
    AjouterEntite(entite.Code, EntiteNommeeHtml(entite.Nom));
  }
}

const TEntitesHtml& TEntitesHtml::Instance() {
  std::lock_guard<std::mutex> verrou(gVerrouEntitesHtml);
  if (gEntitesHtml == nullptr) {
    gEntitesHtml = new TEntitesHtml();
    TClasseFinalisable::EnregistrerFinalisation<TEntitesHtml>();
  }
  return *gEntitesHtml;
}

void TEntitesHtml::Finaliser() {
  TEntitesHtml* entites = nullptr;
  {
    std::lock_guard<std::mutex> verrou(gVerrouEntitesHtml);
    entites = gEntitesHtml;
    gEntitesHtml = nullptr;
  }
  delete entites;
}
