#include "http/TypesMIME.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/Texte.h"

namespace TypesMIMETest {

struct CasExtension {
  Chaine extension;
  Chaine attendu;
};

// Every extension of the program's table, plus the cases that are not there.
const CasExtension kExtensions[] = {
    {u"doc", u"application/msword"},          {u"dot", u"application/msword"},
    {u"docx", u"application/msword"},         {u"docm", u"application/msword"},
    {u"dotx", u"application/msword"},         {u"dotm", u"application/msword"},
    {u"bin", u"application/octet-stream"},    {u"class", u"application/octet-stream"},
    {u"exe", u"application/octet-stream"},    {u"pdf", u"application/pdf"},
    {u"xla", u"application/vnd.ms-excel"},    {u"xlc", u"application/vnd.ms-excel"},
    {u"xlm", u"application/vnd.ms-excel"},    {u"xls", u"application/vnd.ms-excel"},
    {u"xlt", u"application/vnd.ms-excel"},    {u"xlw", u"application/vnd.ms-excel"},
    {u"xlsx", u"application/vnd.ms-excel"},   {u"xlsm", u"application/vnd.ms-excel"},
    {u"xlsb", u"application/vnd.ms-excel"},   {u"xltx", u"application/vnd.ms-excel"},
    {u"xltm", u"application/vnd.ms-excel"},   {u"xlam", u"application/vnd.ms-excel"},
    {u"pot", u"application/vnd.ms-powerpoint"}, {u"pps", u"application/vnd.ms-powerpoint"},
    {u"ppt", u"application/vnd.ms-powerpoint"}, {u"z", u"application/x-compress"},
    {u"tgz", u"application/x-compressed"},    {u"gtar", u"application/x-gtar"},
    {u"gadget", u"application/x-windows-gadget"}, {u"gz", u"application/x-gzip"},
    {u"js", u"application/x-javascript"},     {u"swf", u"application/x-shockwave-flash"},
    {u"tar", u"application/x-tar"},           {u"zip", u"application/zip"},
    {u"wmlc", u"application/vnd.wap.wmlc"},   {u"wmlscriptc", u"application/vnd.wap.wmlscriptc"},
    {u"au", u"audio/basic"},                  {u"snd", u"audio/basic"},
    {u"mid", u"audio/mid"},                   {u"rmi", u"audio/mid"},
    {u"mp3", u"audio/mpeg"},                  {u"aif", u"audio/x-aiff"},
    {u"aifc", u"audio/x-aiff"},               {u"aiff", u"audio/x-aiff"},
    {u"m3u", u"audio/x-mpegurl"},             {u"ra", u"audio/x-pn-realaudio"},
    {u"ram", u"audio/x-pn-realaudio"},        {u"wav", u"audio/x-wav"},
    {u"bmp", u"image/bmp"},                   {u"gif", u"image/gif"},
    {u"jpe", u"image/jpeg"},                  {u"jpeg", u"image/jpeg"},
    {u"jpg", u"image/jpeg"},                  {u"jfif", u"image/pipeg"},
    {u"tif", u"image/tiff"},                  {u"tiff", u"image/tiff"},
    {u"png", u"image/png"},                   {u"PNG", u"image/png"},
    {u"Png", u"image/png"},                   {u"ico", u"image/ico"},
    {u"css", u"text/css"},                    {u"htm", u"text/html"},
    {u"HTML", u"text/html"},                  {u"txt", u"text/plain"},
    {u"wml", u"text/vnd.wap.wml"},            {u"wmlscript", u"text/vnd.wap.wmlscript"},
    {u"mpeg", u"video/mpeg"},                 {u"quicktime", u"video/quicktime"},
    {u"x-msvideo", u"video/x-msvideo"},       {u"x-sgi-movie", u"video/x-sgi-movie"},
    // Not in the table: the usual extensions of the video formats, a name
    // with its dot, an empty one, a longer or shorter name.
    {u"mov", u"application/binary"},          {u"avi", u"application/binary"},
    {u"mpg", u"application/binary"},          {u".png", u"application/binary"},
    {u"", u"application/binary"},             {u"pngx", u"application/binary"},
    {u"pn", u"application/binary"},           {u"png ", u"application/binary"},
};

TEST(TypesMIME, TableDuProgrammeParExtension) {
  for (const auto& c : kExtensions) {
    EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension(c.extension), c.attendu) << VersUtf8(c.extension);
  }
}

TEST(TypesMIME, TableRecreeeApresLiberation) {
  EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension(u"gif"), u"image/gif");
  TTypesMIMECourants::LibererMemoire();
  TTypesMIMECourants::LibererMemoire();
  EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension(u"gif"), u"image/gif");
}

struct CasConstante {
  const char* nom;
  Chaine (*constante)();
  Chaine attendu;
};

const CasConstante kConstantes[] = {
    {"C_ApplicationMsWord", &TTypesMIME::C_ApplicationMsWord, u"application/msword"},
    {"C_ApplicationOctetStream", &TTypesMIME::C_ApplicationOctetStream, u"application/octet-stream"},
    {"C_ApplicationPdf", &TTypesMIME::C_ApplicationPdf, u"application/pdf"},
    {"C_ApplicationMsExcel", &TTypesMIME::C_ApplicationMsExcel, u"application/vnd.ms-excel"},
    {"C_ApplicationMsPowerPoint", &TTypesMIME::C_ApplicationMsPowerPoint, u"application/vnd.ms-powerpoint"},
    {"C_ApplicationCmpress", &TTypesMIME::C_ApplicationCmpress, u"application/x-compress"},
    {"C_ApplicationCompressed", &TTypesMIME::C_ApplicationCompressed, u"application/x-compressed"},
    {"C_ApplicationGTar", &TTypesMIME::C_ApplicationGTar, u"application/x-gtar"},
    {"C_ApplicationGZip", &TTypesMIME::C_ApplicationGZip, u"application/x-gzip"},
    {"C_ApplicationJavascript", &TTypesMIME::C_ApplicationJavascript, u"application/x-javascript"},
    {"C_ApplicationShockwaveFlash", &TTypesMIME::C_ApplicationShockwaveFlash, u"application/x-shockwave-flash"},
    {"C_ApplicationTar", &TTypesMIME::C_ApplicationTar, u"application/x-tar"},
    {"C_ApplicationGadget", &TTypesMIME::C_ApplicationGadget, u"application/x-windows-gadget"},
    {"C_ApplicationZip", &TTypesMIME::C_ApplicationZip, u"application/zip"},
    {"C_ApplicationVndWapWmlc", &TTypesMIME::C_ApplicationVndWapWmlc, u"application/vnd.wap.wmlc"},
    {"C_ApplicationVndWapWmlscriptc", &TTypesMIME::C_ApplicationVndWapWmlscriptc, u"application/vnd.wap.wmlscriptc"},
    {"C_ApplicationBinary", &TTypesMIME::C_ApplicationBinary, u"application/binary"},
    {"C_AudioBasic", &TTypesMIME::C_AudioBasic, u"audio/basic"},
    {"C_AudioMid", &TTypesMIME::C_AudioMid, u"audio/mid"},
    {"C_AudioMpeg", &TTypesMIME::C_AudioMpeg, u"audio/mpeg"},
    {"C_AudioXAiff", &TTypesMIME::C_AudioXAiff, u"audio/x-aiff"},
    {"C_AudioXMpegUrl", &TTypesMIME::C_AudioXMpegUrl, u"audio/x-mpegurl"},
    {"C_AudioXPnRealAudio", &TTypesMIME::C_AudioXPnRealAudio, u"audio/x-pn-realaudio"},
    {"C_AudioXWav", &TTypesMIME::C_AudioXWav, u"audio/x-wav"},
    {"C_ImageBmp", &TTypesMIME::C_ImageBmp, u"image/bmp"},
    {"C_ImageGif", &TTypesMIME::C_ImageGif, u"image/gif"},
    {"C_ImageJpeg", &TTypesMIME::C_ImageJpeg, u"image/jpeg"},
    {"C_ImagePipeg", &TTypesMIME::C_ImagePipeg, u"image/pipeg"},
    {"C_ImageTiff", &TTypesMIME::C_ImageTiff, u"image/tiff"},
    {"C_ImagePng", &TTypesMIME::C_ImagePng, u"image/png"},
    {"C_ImageXIcon", &TTypesMIME::C_ImageXIcon, u"image/ico"},
    {"C_TexteCss", &TTypesMIME::C_TexteCss, u"text/css"},
    {"C_TexteHtml", &TTypesMIME::C_TexteHtml, u"text/html"},
    {"C_TextePlain", &TTypesMIME::C_TextePlain, u"text/plain"},
    {"C_TexteVndWapWml", &TTypesMIME::C_TexteVndWapWml, u"text/vnd.wap.wml"},
    {"C_TexteVndWapWmlscript", &TTypesMIME::C_TexteVndWapWmlscript, u"text/vnd.wap.wmlscript"},
    {"C_VideoMpeg", &TTypesMIME::C_VideoMpeg, u"video/mpeg"},
    {"C_VideoQuickTime", &TTypesMIME::C_VideoQuickTime, u"video/quicktime"},
    {"C_VideoXMsVideo", &TTypesMIME::C_VideoXMsVideo, u"video/x-msvideo"},
    {"C_VideoXSgiMovie", &TTypesMIME::C_VideoXSgiMovie, u"video/x-sgi-movie"},
};

TEST(TypesMIME, ConstantesNommees) {
  for (const auto& c : kConstantes) EXPECT_EQ(c.constante(), c.attendu) << c.nom;
  // The icon constant and the table agree.
  EXPECT_EQ(TTypesMIME::C_ImageXIcon(), TTypesMIMECourants::StrMIMEPourLExtension(u"ico"));
}

TEST(TypesMIME, TypeMIMEDeNomRespecteLaCasse) {
  const TTypesMIMECourants table;
  TTypesMIME::TTypeMIMEPrincipal* typeMIME = nullptr;
  ASSERT_TRUE(table.GetTypeMIMEDeNom(u"image", typeMIME));
  ASSERT_NE(typeMIME, nullptr);
  EXPECT_EQ(typeMIME->Nom(), u"image");
  EXPECT_FALSE(table.GetTypeMIMEDeNom(u"Image", typeMIME));
  EXPECT_EQ(typeMIME, nullptr);
  EXPECT_FALSE(table.GetTypeMIMEDeNom(u"IMAGE", typeMIME));
  EXPECT_FALSE(table.GetTypeMIMEDeNom(u"", typeMIME));
  // Subtypes by name compare without case.
  ASSERT_TRUE(table.GetTypeMIMEDeNom(u"video", typeMIME));
  TTypesMIME::TSousTypeMIME* sousType = nullptr;
  ASSERT_TRUE(typeMIME->SousTypeDeNom(u"QuickTime", sousType));
  EXPECT_EQ(sousType->Nom(), u"quicktime");
  EXPECT_FALSE(typeMIME->SousTypeDeNom(u"mov", sousType));
  EXPECT_EQ(sousType, nullptr);
}

TEST(TypesMIME, TableConstruiteParLAppelant) {
  // A table of its own: the first main type, in insertion order, holding
  // the extension wins; within it the first subtype.
  std::vector<std::unique_ptr<TTypesMIME::TSousTypeMIME>> sousTypes;
  sousTypes.push_back(std::make_unique<TTypesMIME::TSousTypeMIME>(u"un", std::vector<Chaine>{u"a"}));
  auto deux = std::make_unique<TTypesMIME::TSousTypeMIME>(u"deux");
  deux->AjouterExtension(u"b");
  deux->AjouterExtension(u"a");
  sousTypes.push_back(std::move(deux));
  std::vector<std::unique_ptr<TTypesMIME::TTypeMIMEPrincipal>> types;
  types.push_back(std::make_unique<TTypesMIME::TTypeMIMEPrincipal>(u"premier", std::move(sousTypes)));
  TTypesMIME table(std::move(types));
  auto second = std::make_unique<TTypesMIME::TTypeMIMEPrincipal>(u"second");
  second->AjouterSousType(std::make_unique<TTypesMIME::TSousTypeMIME>(u"trois", std::vector<Chaine>{u"B", u"c"}));
  table.AjouterTypeMIME(std::move(second));

  const struct {
    Chaine extension;
    Chaine attendu;
  } cas[] = {{u"a", u"premier/un"}, {u"A", u"premier/un"}, {u"b", u"premier/deux"},
             {u"c", u"second/trois"}, {u"d", u"application/binary"}};
  for (const auto& c : cas) EXPECT_EQ(table.StrMIMEPourLExtension(c.extension), c.attendu) << VersUtf8(c.extension);

  TTypesMIME::TTypeMIMEPrincipal* typeMIME = nullptr;
  TTypesMIME::TSousTypeMIME* sousType = nullptr;
  ASSERT_TRUE(table.GetTypeEtSousTypeMIMEPourLExtension(u"c", typeMIME, sousType));
  EXPECT_EQ(typeMIME->Nom(), u"second");
  EXPECT_EQ(sousType->Nom(), u"trois");
  EXPECT_FALSE(table.GetTypeEtSousTypeMIMEPourLExtension(u"d", typeMIME, sousType));
  EXPECT_EQ(typeMIME, nullptr);
  EXPECT_EQ(sousType, nullptr);
}

}  // namespace TypesMIMETest
