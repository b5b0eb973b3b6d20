#pragma once
// Texts kept whole in files, memory and resources, and text helpers for
// entities, HTML and line breaks.
//
// Reading a stream as text: from its start, all of it; a byte-order mark
// (EF BB BF UTF-8, FF FE UTF-16 LE, FE FF UTF-16 BE) chooses the encoding and
// is skipped, otherwise the default given applies (code page 1252 when nil).
// The encoding answered is always a shared standard one or the default given,
// never one the caller must free.
// Writing: the stream is emptied; an empty text writes nothing at all, not
// even a mark; otherwise the encoding's mark (when it has one) and the text.
// Both answer a byte count. Stream errors propagate as they are.
#include <cstdint>

#include "platform/Flux.h"
#include "platform/FluxRessource.h"
#include "platform/Texte.h"

class TEncoding;
class TEntitesSgml;

class TFichierTexte : public TFileStream {
  MK_CLASSE(TFichierTexte);

 public:
  TFichierTexte(const Chaine& ANomFichier, uint16_t AMode) : TFileStream(ANomFichier, AMode) {}
  int32_t LireContenu(Chaine& AContenu, TEncoding* AEncodageParDefaut);
  int32_t LireContenu(Chaine& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif);
  int32_t EcrireContenu(const Chaine& AContenu, const TEncoding* AEncodage);
};

class TFluxMemoireTexte : public TMemoryStream {
  MK_CLASSE(TFluxMemoireTexte);

 public:
  TFluxMemoireTexte() = default;
  int32_t LireContenu(Chaine& AContenu, TEncoding* AEncodageParDefaut);
  int32_t LireContenu(Chaine& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif);
  int32_t EcrireContenu(const Chaine& AContenu, const TEncoding* AEncodage);
};

// A resource of a module (platform/FluxRessource.h), read only.
class TRessourceTexte : public TResourceStream {
  MK_CLASSE(TRessourceTexte);

 public:
  TRessourceTexte(const Chaine& AModule, const Chaine& ANom, const Chaine& AType)
      : TResourceStream(AModule, ANom, AType) {}
  int32_t LireContenu(Chaine& AContenu, TEncoding* AEncodageParDefaut);
  int32_t LireContenu(Chaine& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif);
};

namespace FluxTexte {

// Line-break modes of AjusterFinsDeLigne and their texts, by mode.
enum : int32_t { FDL_CRLF = 0, FDL_LF = 1, FDL_CR = 2 };
extern const ChaineVue kFinsDeLigne[3];

// The same reading and writing on any stream.
int32_t LireContenu(TStream& AFlux, Chaine& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif);
int32_t EcrireContenu(TStream& AFlux, const Chaine& AContenu, const TEncoding* AEncodage);

// Each character that the encoding cannot represent replaced by the table's
// entity for it (a numeric one when the table has none).
Chaine EncoderEntites(const Chaine& ATexte, const TEncoding* AEncodage, const TEntitesSgml& AEntites);
// & < > (and " with AAvecGuillemets) as &amp; &lt; &gt; &quot;; the
// apostrophe is left alone.
Chaine EchapperHtml(const Chaine& ATexte, bool AAvecGuillemets);
// Every entity replaced by its character; with AGarderAscii, entities of
// codes below 128 stay, named where the table names them ("&#38;" ->
// "&amp;"). The table's EConvertError propagates.
Chaine DecoderEntites(const Chaine& ATexte, const TEntitesSgml& AEntites, bool AGarderAscii);
// Every CR LF preceded by "<br>".
Chaine FinsDeLigneEnBr(const Chaine& ATexte);
// Each break (CR LF, or a CR or an LF alone) written as the mode's break.
// Another mode raises ERangeError.
Chaine AjusterFinsDeLigne(const Chaine& ATexte, int32_t AMode);

}  // namespace FluxTexte
