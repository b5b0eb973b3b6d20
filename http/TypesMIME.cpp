#include "http/TypesMIME.h"

#include <mutex>
#include <utility>

#include "foundation/ClasseFinalisable.h"
#include "platform/Chaines.h"

MK_DEFINIR_CLASSE(TTypesMIME, TObject, nullptr)
MK_DEFINIR_CLASSE(TTypesMIME::TSousTypeMIME, TObject, nullptr)
MK_DEFINIR_CLASSE(TTypesMIME::TTypeMIMEPrincipal, TObject, nullptr)
MK_DEFINIR_CLASSE(TTypesMIMECourants, TTypesMIME, nullptr)

namespace {

constexpr ChaineVue kMimeApplication = u"application";
constexpr ChaineVue kMimeAudio = u"audio";
constexpr ChaineVue kMimeImage = u"image";
constexpr ChaineVue kMimeTexte = u"text";
constexpr ChaineVue kMimeVideo = u"video";

Chaine TexteTypeMIME(ChaineVue ATypeMIME, ChaineVue ASousTypeMIME) {
  Chaine texte(ATypeMIME);
  texte += u'/';
  texte += ASousTypeMIME;
  return texte;
}

struct TypeLigneTableMIME {
  ChaineVue TypeMIME;
  ChaineVue SousTypeMIME;
  // Separated by blanks.
  ChaineVue Extensions;
};

// Main types in this order, subtypes in this order within each. The video
// rows are keyed by their subtype names, not by the formats' usual file
// extensions: a ".mov" file goes out as application/binary.
const TypeLigneTableMIME kTableMIMECourants[] = {
    {kMimeApplication, u"msword", u"doc dot docx docm dotx dotm"},
    {kMimeApplication, u"octet-stream", u"bin class exe"},
    {kMimeApplication, u"pdf", u"pdf"},
    {kMimeApplication, u"vnd.ms-excel", u"xla xlc xlm xls xlt xlw xlsx xlsm xlsb xltx xltm xlam"},
    {kMimeApplication, u"vnd.ms-powerpoint", u"pot pps ppt"},
    {kMimeApplication, u"x-compress", u"z"},
    {kMimeApplication, u"x-compressed", u"tgz"},
    {kMimeApplication, u"x-gtar", u"gtar"},
    {kMimeApplication, u"x-windows-gadget", u"gadget"},
    {kMimeApplication, u"x-gzip", u"gz"},
    {kMimeApplication, u"x-javascript", u"js"},
    {kMimeApplication, u"x-shockwave-flash", u"swf"},
    {kMimeApplication, u"x-tar", u"tar"},
    {kMimeApplication, u"zip", u"zip"},
    {kMimeApplication, u"vnd.wap.wmlc", u"wmlc"},
    {kMimeApplication, u"vnd.wap.wmlscriptc", u"wmlscriptc"},
    {kMimeAudio, u"basic", u"au snd"},
    {kMimeAudio, u"mid", u"mid rmi"},
    {kMimeAudio, u"mpeg", u"mp3"},
    {kMimeAudio, u"x-aiff", u"aif aifc aiff"},
    {kMimeAudio, u"x-mpegurl", u"m3u"},
    {kMimeAudio, u"x-pn-realaudio", u"ra ram"},
    {kMimeAudio, u"x-wav", u"wav"},
    {kMimeImage, u"bmp", u"bmp"},
    {kMimeImage, u"gif", u"gif"},
    {kMimeImage, u"jpeg", u"jpe jpeg jpg"},
    {kMimeImage, u"pipeg", u"jfif"},
    {kMimeImage, u"tiff", u"tif tiff"},
    {kMimeImage, u"png", u"png"},
    {kMimeImage, u"ico", u"ico"},
    {kMimeTexte, u"css", u"css"},
    {kMimeTexte, u"html", u"htm html"},
    {kMimeTexte, u"plain", u"txt"},
    {kMimeTexte, u"vnd.wap.wml", u"wml"},
    {kMimeTexte, u"vnd.wap.wmlscript", u"wmlscript"},
    {kMimeVideo, u"mpeg", u"mpeg"},
    {kMimeVideo, u"quicktime", u"quicktime"},
    {kMimeVideo, u"x-msvideo", u"x-msvideo"},
    {kMimeVideo, u"x-sgi-movie", u"x-sgi-movie"},
};

// The program's table; the lock keeps it alive during a lookup.
std::mutex gVerrouTypesMIMECourants;
TTypesMIMECourants* gTypesMIMECourants = nullptr;

}  // namespace

// ------------------------------------------------------------ subtypes

TTypesMIME::TSousTypeMIME::TSousTypeMIME(const Chaine& ANom) : FNom(ANom) {}

TTypesMIME::TSousTypeMIME::TSousTypeMIME(const Chaine& ANom, std::vector<Chaine> AExtensions)
    : FNom(ANom), FExtensions(std::move(AExtensions)) {}

void TTypesMIME::TSousTypeMIME::AjouterExtension(const Chaine& AExtension) { FExtensions.push_back(AExtension); }

bool TTypesMIME::TSousTypeMIME::ContientLExtension(ChaineVue AExtension) const {
  for (const Chaine& extension : FExtensions) {
    if (SameText(extension, AExtension)) return true;
  }
  return false;
}

// ---------------------------------------------------------- main types

TTypesMIME::TTypeMIMEPrincipal::TTypeMIMEPrincipal(const Chaine& ANom) : FNom(ANom) {}

TTypesMIME::TTypeMIMEPrincipal::TTypeMIMEPrincipal(const Chaine& ANom,
                                                   std::vector<std::unique_ptr<TSousTypeMIME>> ASousTypes)
    : FNom(ANom), FSousTypes(std::move(ASousTypes)) {}

void TTypesMIME::TTypeMIMEPrincipal::AjouterSousType(std::unique_ptr<TSousTypeMIME> ASousType) {
  FSousTypes.push_back(std::move(ASousType));
}

bool TTypesMIME::TTypeMIMEPrincipal::SousTypeDeLExtension(ChaineVue AExtension, TSousTypeMIME*& ASousType) const {
  for (const auto& sousType : FSousTypes) {
    if (sousType->ContientLExtension(AExtension)) {
      ASousType = sousType.get();
      return true;
    }
  }
  ASousType = nullptr;
  return false;
}

bool TTypesMIME::TTypeMIMEPrincipal::SousTypeDeNom(ChaineVue ANom, TSousTypeMIME*& ASousType) const {
  for (const auto& sousType : FSousTypes) {
    if (SameText(sousType->Nom(), ANom)) {
      ASousType = sousType.get();
      return true;
    }
  }
  ASousType = nullptr;
  return false;
}

// --------------------------------------------------------------- table

TTypesMIME::TTypesMIME() = default;

TTypesMIME::TTypesMIME(std::vector<std::unique_ptr<TTypeMIMEPrincipal>> ATypesMIME)
    : FTypesMIME(std::move(ATypesMIME)) {}

TTypesMIME::~TTypesMIME() = default;

void TTypesMIME::AjouterTypeMIME(std::unique_ptr<TTypeMIMEPrincipal> ATypeMIME) {
  FTypesMIME.push_back(std::move(ATypeMIME));
}

bool TTypesMIME::GetTypeEtSousTypeMIMEPourLExtension(ChaineVue AExtension, TTypeMIMEPrincipal*& ATypeMIME,
                                                     TSousTypeMIME*& ASousTypeMIME) const {
  for (const auto& typeMIME : FTypesMIME) {
    if (typeMIME->SousTypeDeLExtension(AExtension, ASousTypeMIME)) {
      ATypeMIME = typeMIME.get();
      return true;
    }
  }
  ATypeMIME = nullptr;
  ASousTypeMIME = nullptr;
  return false;
}

bool TTypesMIME::GetTypeMIMEDeNom(ChaineVue ANom, TTypeMIMEPrincipal*& ATypeMIME) const {
  for (const auto& typeMIME : FTypesMIME) {
    if (typeMIME->Nom() == ANom) {
      ATypeMIME = typeMIME.get();
      return true;
    }
  }
  ATypeMIME = nullptr;
  return false;
}

Chaine TTypesMIME::StrMIMEPourLExtension(ChaineVue AExtension) const {
  TTypeMIMEPrincipal* typeMIME = nullptr;
  TSousTypeMIME* sousTypeMIME = nullptr;
  if (!GetTypeEtSousTypeMIMEPourLExtension(AExtension, typeMIME, sousTypeMIME)) return C_ApplicationBinary();
  return TexteTypeMIME(typeMIME->Nom(), sousTypeMIME->Nom());
}

Chaine TTypesMIME::C_ApplicationMsWord() { return TexteTypeMIME(kMimeApplication, u"msword"); }
Chaine TTypesMIME::C_ApplicationOctetStream() { return TexteTypeMIME(kMimeApplication, u"octet-stream"); }
Chaine TTypesMIME::C_ApplicationPdf() { return TexteTypeMIME(kMimeApplication, u"pdf"); }
Chaine TTypesMIME::C_ApplicationMsExcel() { return TexteTypeMIME(kMimeApplication, u"vnd.ms-excel"); }
Chaine TTypesMIME::C_ApplicationMsPowerPoint() { return TexteTypeMIME(kMimeApplication, u"vnd.ms-powerpoint"); }
Chaine TTypesMIME::C_ApplicationCmpress() { return TexteTypeMIME(kMimeApplication, u"x-compress"); }
Chaine TTypesMIME::C_ApplicationCompressed() { return TexteTypeMIME(kMimeApplication, u"x-compressed"); }
Chaine TTypesMIME::C_ApplicationGTar() { return TexteTypeMIME(kMimeApplication, u"x-gtar"); }
Chaine TTypesMIME::C_ApplicationGZip() { return TexteTypeMIME(kMimeApplication, u"x-gzip"); }
Chaine TTypesMIME::C_ApplicationJavascript() { return TexteTypeMIME(kMimeApplication, u"x-javascript"); }
Chaine TTypesMIME::C_ApplicationShockwaveFlash() { return TexteTypeMIME(kMimeApplication, u"x-shockwave-flash"); }
Chaine TTypesMIME::C_ApplicationTar() { return TexteTypeMIME(kMimeApplication, u"x-tar"); }
Chaine TTypesMIME::C_ApplicationGadget() { return TexteTypeMIME(kMimeApplication, u"x-windows-gadget"); }
Chaine TTypesMIME::C_ApplicationZip() { return TexteTypeMIME(kMimeApplication, u"zip"); }
Chaine TTypesMIME::C_ApplicationVndWapWmlc() { return TexteTypeMIME(kMimeApplication, u"vnd.wap.wmlc"); }
Chaine TTypesMIME::C_ApplicationVndWapWmlscriptc() { return TexteTypeMIME(kMimeApplication, u"vnd.wap.wmlscriptc"); }
Chaine TTypesMIME::C_ApplicationBinary() { return TexteTypeMIME(kMimeApplication, u"binary"); }
Chaine TTypesMIME::C_AudioBasic() { return TexteTypeMIME(kMimeAudio, u"basic"); }
Chaine TTypesMIME::C_AudioMid() { return TexteTypeMIME(kMimeAudio, u"mid"); }
Chaine TTypesMIME::C_AudioMpeg() { return TexteTypeMIME(kMimeAudio, u"mpeg"); }
Chaine TTypesMIME::C_AudioXAiff() { return TexteTypeMIME(kMimeAudio, u"x-aiff"); }
Chaine TTypesMIME::C_AudioXMpegUrl() { return TexteTypeMIME(kMimeAudio, u"x-mpegurl"); }
Chaine TTypesMIME::C_AudioXPnRealAudio() { return TexteTypeMIME(kMimeAudio, u"x-pn-realaudio"); }
Chaine TTypesMIME::C_AudioXWav() { return TexteTypeMIME(kMimeAudio, u"x-wav"); }
Chaine TTypesMIME::C_ImageBmp() { return TexteTypeMIME(kMimeImage, u"bmp"); }
Chaine TTypesMIME::C_ImageGif() { return TexteTypeMIME(kMimeImage, u"gif"); }
Chaine TTypesMIME::C_ImageJpeg() { return TexteTypeMIME(kMimeImage, u"jpeg"); }
Chaine TTypesMIME::C_ImagePipeg() { return TexteTypeMIME(kMimeImage, u"pipeg"); }
Chaine TTypesMIME::C_ImageTiff() { return TexteTypeMIME(kMimeImage, u"tiff"); }
Chaine TTypesMIME::C_ImagePng() { return TexteTypeMIME(kMimeImage, u"png"); }
Chaine TTypesMIME::C_ImageXIcon() { return TexteTypeMIME(kMimeImage, u"ico"); }
Chaine TTypesMIME::C_TexteCss() { return TexteTypeMIME(kMimeTexte, u"css"); }
Chaine TTypesMIME::C_TexteHtml() { return TexteTypeMIME(kMimeTexte, u"html"); }
Chaine TTypesMIME::C_TextePlain() { return TexteTypeMIME(kMimeTexte, u"plain"); }
Chaine TTypesMIME::C_TexteVndWapWml() { return TexteTypeMIME(kMimeTexte, u"vnd.wap.wml"); }
Chaine TTypesMIME::C_TexteVndWapWmlscript() { return TexteTypeMIME(kMimeTexte, u"vnd.wap.wmlscript"); }
Chaine TTypesMIME::C_VideoMpeg() { return TexteTypeMIME(kMimeVideo, u"mpeg"); }
Chaine TTypesMIME::C_VideoQuickTime() { return TexteTypeMIME(kMimeVideo, u"quicktime"); }
Chaine TTypesMIME::C_VideoXMsVideo() { return TexteTypeMIME(kMimeVideo, u"x-msvideo"); }
Chaine TTypesMIME::C_VideoXSgiMovie() { return TexteTypeMIME(kMimeVideo, u"x-sgi-movie"); }

// --------------------------------------------------- the program's table

TTypesMIMECourants::TTypesMIMECourants() {
  TTypeMIMEPrincipal* typeMIME = nullptr;
  for (const TypeLigneTableMIME& ligne : kTableMIMECourants) {
    if (typeMIME == nullptr || typeMIME->Nom() != ligne.TypeMIME) {
      auto nouveau = std::make_unique<TTypeMIMEPrincipal>(Chaine(ligne.TypeMIME));
      typeMIME = nouveau.get();
      AjouterTypeMIME(std::move(nouveau));
    }
    std::vector<Chaine> extensions;
    size_t debut = 0;
    while (debut < ligne.Extensions.size()) {
      size_t fin = ligne.Extensions.find(u' ', debut);
      if (fin == ChaineVue::npos) fin = ligne.Extensions.size();
      extensions.emplace_back(ligne.Extensions.substr(debut, fin - debut));
      debut = fin + 1;
    }
    typeMIME->AjouterSousType(std::make_unique<TSousTypeMIME>(Chaine(ligne.SousTypeMIME), std::move(extensions)));
  }
}

Chaine TTypesMIMECourants::StrMIMEPourLExtension(ChaineVue AExtension) {
  std::lock_guard<std::mutex> verrou(gVerrouTypesMIMECourants);
  if (gTypesMIMECourants == nullptr) {
    gTypesMIMECourants = new TTypesMIMECourants();
    TClasseFinalisable::EnregistrerFinalisation<TTypesMIMECourants>();
  }
  return gTypesMIMECourants->TTypesMIME::StrMIMEPourLExtension(AExtension);
}

void TTypesMIMECourants::LibererMemoire() { Finaliser(); }

void TTypesMIMECourants::Finaliser() {
  TTypesMIMECourants* table = nullptr;
  {
    std::lock_guard<std::mutex> verrou(gVerrouTypesMIMECourants);
    table = gTypesMIMECourants;
    gTypesMIMECourants = nullptr;
  }
  delete table;
}
