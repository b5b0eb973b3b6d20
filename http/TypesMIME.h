#pragma once
// The media types of files by extension, and the texts of the common media
// types. TTypesMIME is a table of main types ("image"), each with its
// subtypes ("png"), each subtype with its file extensions (without the dot);
// lookups follow the order of insertion. TTypesMIMECourants is the program's
// one filled table, created on first use and freed by the finalisers at exit
// (or by LibererMemoire); its class-level lookup may be called from any thread.
#include <memory>
#include <vector>

#include "platform/Classe.h"
#include "platform/Texte.h"

class TTypesMIME : public TObject {
  MK_CLASSE(TTypesMIME);

 public:
  class TSousTypeMIME : public TObject {
    MK_CLASSE(TSousTypeMIME);

   public:
    explicit TSousTypeMIME(const Chaine& ANom);
    TSousTypeMIME(const Chaine& ANom, std::vector<Chaine> AExtensions);
    void AjouterExtension(const Chaine& AExtension);
    // Extensions compare without case (ASCII).
    bool ContientLExtension(ChaineVue AExtension) const;
    const Chaine& Nom() const { return FNom; }

   private:
    Chaine FNom;
    std::vector<Chaine> FExtensions;
  };

  // Owns its subtypes.
  class TTypeMIMEPrincipal : public TObject {
    MK_CLASSE(TTypeMIMEPrincipal);

   public:
    explicit TTypeMIMEPrincipal(const Chaine& ANom);
    TTypeMIMEPrincipal(const Chaine& ANom, std::vector<std::unique_ptr<TSousTypeMIME>> ASousTypes);
    void AjouterSousType(std::unique_ptr<TSousTypeMIME> ASousType);
    // The first subtype holding the extension; false and nil when none.
    bool SousTypeDeLExtension(ChaineVue AExtension, TSousTypeMIME*& ASousType) const;
    // The first subtype of that name, compared without case (ASCII).
    bool SousTypeDeNom(ChaineVue ANom, TSousTypeMIME*& ASousType) const;
    const Chaine& Nom() const { return FNom; }

   private:
    Chaine FNom;
    std::vector<std::unique_ptr<TSousTypeMIME>> FSousTypes;
  };

  TTypesMIME();
  explicit TTypesMIME(std::vector<std::unique_ptr<TTypeMIMEPrincipal>> ATypesMIME);
  ~TTypesMIME() override;

  void AjouterTypeMIME(std::unique_ptr<TTypeMIMEPrincipal> ATypeMIME);
  // The first main type, in table order, with a subtype holding the
  // extension, and that subtype; false and nils when none.
  bool GetTypeEtSousTypeMIMEPourLExtension(ChaineVue AExtension, TTypeMIMEPrincipal*& ATypeMIME,
                                           TSousTypeMIME*& ASousTypeMIME) const;
  // The main type of exactly that name (case counts).
  bool GetTypeMIMEDeNom(ChaineVue ANom, TTypeMIMEPrincipal*& ATypeMIME) const;
  // "type/subtype" of the extension (given without its dot), or
  // C_ApplicationBinary when no subtype holds it.
  Chaine StrMIMEPourLExtension(ChaineVue AExtension) const;

  static Chaine C_ApplicationMsWord();
  static Chaine C_ApplicationOctetStream();
  static Chaine C_ApplicationPdf();
  static Chaine C_ApplicationMsExcel();
  static Chaine C_ApplicationMsPowerPoint();
  static Chaine C_ApplicationCmpress();
  static Chaine C_ApplicationCompressed();
  static Chaine C_ApplicationGTar();
  static Chaine C_ApplicationGZip();
  static Chaine C_ApplicationJavascript();
  static Chaine C_ApplicationShockwaveFlash();
  static Chaine C_ApplicationTar();
  static Chaine C_ApplicationGadget();
  static Chaine C_ApplicationZip();
  static Chaine C_ApplicationVndWapWmlc();
  static Chaine C_ApplicationVndWapWmlscriptc();
  static Chaine C_ApplicationBinary();
  static Chaine C_AudioBasic();
  static Chaine C_AudioMid();
  static Chaine C_AudioMpeg();
  static Chaine C_AudioXAiff();
  static Chaine C_AudioXMpegUrl();
  static Chaine C_AudioXPnRealAudio();
  static Chaine C_AudioXWav();
  static Chaine C_ImageBmp();
  static Chaine C_ImageGif();
  static Chaine C_ImageJpeg();
  static Chaine C_ImagePipeg();
  static Chaine C_ImageTiff();
  static Chaine C_ImagePng();
  static Chaine C_ImageXIcon();
  static Chaine C_TexteCss();
  static Chaine C_TexteHtml();
  static Chaine C_TextePlain();
  static Chaine C_TexteVndWapWml();
  static Chaine C_TexteVndWapWmlscript();
  static Chaine C_VideoMpeg();
  static Chaine C_VideoQuickTime();
  static Chaine C_VideoXMsVideo();
  static Chaine C_VideoXSgiMovie();

 private:
  std::vector<std::unique_ptr<TTypeMIMEPrincipal>> FTypesMIME;
};

class TTypesMIMECourants : public TTypesMIME {
  MK_CLASSE(TTypesMIMECourants);

 public:
  // The table of the media types the program serves.
  TTypesMIMECourants();

  // The program's table answers, created on first use.
  static Chaine StrMIMEPourLExtension(ChaineVue AExtension);
  // Frees the program's table; the next lookup creates it again.
  static void LibererMemoire();
  static void Finaliser();
};
