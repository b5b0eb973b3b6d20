#pragma once
// Content codings of HTTP answers. The connection turns the request's
// Accept-Encoding into a list of codings by decreasing weight; the server's
// compressor manager walks that list and either copies the body (identity),
// compresses it with a registered compressor that accepts the coding for
// that browser, or answers that nothing acceptable can be produced (the
// server then answers 406). The one compressor of the system produces raw
// "deflate" data and refuses two browsers that mishandle it.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "http/CacheCompressionHttp.h"
#include "platform/Flux.h"

class TMkConnexionHttp;

struct TFormatCompressionHttp {
  // As the client wrote it, "identity" or "*".
  Chaine FNom;
  // The q-value.
  double FPoids = 1.0;
};

class TListeFormatsCompressionHttp {
 public:
  // The list of an Accept-Encoding value. Items split at "," and at blanks
  // (double quotes group an item), each at ";" likewise; a "q=" part gives
  // the weight ("." as decimal separator; 1.0 when it does not read). An
  // entry goes before the first of smaller weight. Without an "identity" or
  // "*" item, "identity" is added with half the smallest weight seen above
  // 0 and below 1 (so 0.5 for an empty value).
  static std::unique_ptr<TListeFormatsCompressionHttp> Lire(const Chaine& AAcceptEncoding);

  void Ajouter(const Chaine& ANom, double APoids);
  // Compared without case.
  bool Contient(ChaineVue ANom) const;
  size_t Nombre() const { return FFormats.size(); }
  const TFormatCompressionHttp& Element(size_t AIndice) const { return FFormats[AIndice]; }

 private:
  std::vector<TFormatCompressionHttp> FFormats;
};

class ICompresseurHttp : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1FA5FC8D-A3C6-46DD-BABD-8DDBFF95BA0B}"_guid;
  // Whether this compressor produces the coding for that browser.
  virtual bool AccepteFormat(const Chaine& AFormat, const Chaine& AUserAgent) = 0;
  // Whether it may serve a "*" entry of the list.
  virtual bool AccepteToutFormat(const TListeFormatsCompressionHttp& AFormats, const Chaine& AUserAgent) = 0;
  // The characters' bytes (two each, little-endian) compressed, packed back
  // two bytes per character (an odd count padded with a zero byte).
  virtual void CompresserTexte(Chaine& ATexte) = 0;
  virtual void CompresserOctets(std::vector<uint8_t>& AOctets) = 0;
  // The coding it produces, given for a "*" entry.
  virtual Chaine FormatProduit() = 0;

 protected:
  ~ICompresseurHttp() = default;
};

class TCompresseurHttp : public TObjetInterfacable, public ICompresseurHttp {
  MK_CLASSE(TCompresseurHttp);

 public:
  TCompresseurHttp() : TObjetInterfacable(true) {}
  // False here.
  bool AccepteFormat(const Chaine& AFormat, const Chaine& AUserAgent) override;
  // False as soon as the list names, other than "*", a coding this
  // compressor would produce for that browser: a client that names a coding
  // (even at weight 0) keeps it out of the wildcard.
  bool AccepteToutFormat(const TListeFormatsCompressionHttp& AFormats, const Chaine& AUserAgent) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

class TZCompresseurHttp : public TCompresseurHttp {
  MK_CLASSE(TZCompresseurHttp);

 public:
  // "deflate" (without case) or "*", except for Internet Explorer 6 and
  // Safari 4.
  bool AccepteFormat(const Chaine& AFormat, const Chaine& AUserAgent) override;
  void CompresserTexte(Chaine& ATexte) override;
  void CompresserOctets(std::vector<uint8_t>& AOctets) override;
  Chaine FormatProduit() override { return u"deflate"; }
};

class TGestionnaireCompresseursHttp {
 public:
  TGestionnaireCompresseursHttp() = default;
  ~TGestionnaireCompresseursHttp();
  TGestionnaireCompresseursHttp(const TGestionnaireCompresseursHttp&) = delete;
  TGestionnaireCompresseursHttp& operator=(const TGestionnaireCompresseursHttp&) = delete;

  void AjouterCompresseur(const IPtr<ICompresseurHttp>& ACompresseur);
  void Vider();
  // The bytes to send for AEntree (always a new stream, owned by the
  // caller), whether they were compressed and the coding's name; false when
  // no coding the client accepts can be produced (the output then stays
  // empty). An empty input is never compressed nor refused.
  bool CompresserStream(TStream& AEntree, std::unique_ptr<TMemoryStream>& ASortie, bool& ACompresse, Chaine& AFormat,
                        TMkConnexionHttp& AConnexion);
  bool CompresserStream(TStream& AEntree, std::unique_ptr<TMemoryStream>& ASortie, bool& ACompresse, Chaine& AFormat,
                        const TListeFormatsCompressionHttp& AFormats, const Chaine& AUserAgent);
  // The same for a body that stays the same bytes for as long as ACle and
  // AValidateur do (empty key: a body of its own): its bytes are read once
  // and its compressed form made once, both kept in Cache until the
  // validator changes.
  bool CompresserStream(TStream& AEntree, std::unique_ptr<TMemoryStream>& ASortie, bool& ACompresse, Chaine& AFormat,
                        TMkConnexionHttp& AConnexion, const Chaine& ACle, const std::string& AValidateur);
  bool CompresserStream(TStream& AEntree, std::unique_ptr<TMemoryStream>& ASortie, bool& ACompresse, Chaine& AFormat,
                        const TListeFormatsCompressionHttp& AFormats, const Chaine& AUserAgent, const Chaine& ACle,
                        const std::string& AValidateur);
  // What the forms above do, giving the bytes to send without copying them
  // (nil for none): a form kept in Cache, the body's own bytes AOctets when
  // the caller has them at hand (AEntree is then not read), or what was
  // read or compressed for this answer.
  bool PreparerCorps(TStream& AEntree, TOctetsPartages AOctets, const TListeFormatsCompressionHttp& AFormats,
                     const Chaine& AUserAgent, const Chaine& ACle, const std::string& AValidateur,
                     TOctetsPartages& ASortie, bool& ACompresse, Chaine& AFormat);
  // The bytes of the body kept for ACle under AValidateur, nil when none
  // are: a handler that finds them needs not read the body again.
  TOctetsPartages CorpsGarde(ChaineVue ACle, std::string_view AValidateur);

  // Compression switched on (off after construction; the owning server sets
  // it).
  bool FActif = false;
  // The bytes and compressed forms of the bodies that have a key.
  TCacheCompressionHttp Cache;

 private:
  std::vector<IPtr<ICompresseurHttp>> FCompresseurs;
};
