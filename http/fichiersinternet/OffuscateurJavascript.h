#pragma once
// The minifier of the scripts and style sheets served from disk during
// development: the text is cut into tokens (ParseurCodeJs.h), each token
// becomes a section of a chain, the passes asked for remove comments,
// assert calls, blanks and line breaks that the language does not need and
// the zones marked for debugging, and break long lines; the chain is then
// written back. Style sheets get only the comment, debug-zone and
// line-length passes. A minifier serves one file. Main thread only.
#include <cstdint>
#include <memory>

#include "http/fichiersinternet/ParseurCodeJs.h"
#include "platform/Ensemble.h"

class TStream;
class TTraceSimple;

enum TypeLangageOffuscation : uint8_t { TLO_Javascript, TLO_Css };

enum TypeOptionOffuscation : uint8_t {
  TOO_SupprimerCommentaires,
  TOO_SupprimerCaracteresInutile,
  TOO_SupprimerAssert,
  TOO_SupprimerZoneDEBUG,
};
using TypeOptionsOffuscation = TEnsemble<TypeOptionOffuscation, TOO_SupprimerCommentaires, TOO_SupprimerZoneDEBUG>;

struct TPositionSection {
  int32_t Ligne = -1;
  int32_t Colonne = -1;
};

// One token of the chain. A section made by a pass has the position -1, -1.
class TSection {
 public:
  Chaine Token;
  // The blanks written before the token.
  Chaine PreToken;
  TypeGenreTokenJs GenreToken = FIN;
  // A line break is written before the token.
  bool NouvelleLigne = false;
  TSection* Suivant = nullptr;
  TSection* Precedent = nullptr;
  TPositionSection PositionInitiale;
};

// A doubly linked chain of sections, named after its file; it owns them.
class TSections {
 public:
  explicit TSections(Chaine ANom) : FNom(std::move(ANom)) {}
  ~TSections() { Vider(); }
  TSections(const TSections&) = delete;
  TSections& operator=(const TSections&) = delete;

  // Appended after the last section; answers it.
  TSection* Ajouter(TSection* ASection);
  // Put just after AApres (first when AApres is nil); answers it.
  TSection* InsererApres(TSection* AApres, TSection* ASection);
  TSection* GetPremier() const { return FPremiereSection; }
  TSection* GetDernier() const;
  // The next section; the first for nil.
  TSection* GetSuivant(const TSection* ASection) const;
  // The previous section; nil for nil.
  TSection* GetPrecedent(const TSection* ASection) const;
  // Unlinks and frees the section; answers its previous one (nil when it
  // was the first, whose successor then heads the chain).
  TSection* Supprimer(TSection* ASection);
  // The chain ends before ASection, which now heads a chain of its own
  // that the caller takes.
  TSection* ExtraireAPartirDeSection(TSection* ASection);
  void Vider();
  const Chaine& Nom() const { return FNom; }

 private:
  Chaine FNom;
  TSection* FPremiereSection = nullptr;
};

class TOffuscateurJavascript {
 public:
  // ATrace: the minifier log, or nil; not owned.
  TOffuscateurJavascript(TypeLangageOffuscation ALangage, TTraceSimple* ATrace)
      : FTrace(ATrace), FLangage(ALangage) {}

  // ANbMaxCaracteresLigne 0: no line-length pass. Without any pass the
  // result is the text with every line end written CR LF.
  Chaine OffuscerChaine(const Chaine& AChaine, const Chaine& ANomFichier, int32_t ANbMaxCaracteresLigne,
                        TypeOptionsOffuscation AOptions);
  // The whole stream read as text (its byte-order mark decides, UTF-8 by
  // default), minified; a new stream holding the UTF-8 mark and the result
  // in UTF-8, empty for an empty result. AFlux stays the caller's.
  std::unique_ptr<TStream> OffuscerStream(const Chaine& ANomFichier, TStream& AFlux, int32_t ANbMaxCaracteresLigne,
                                          TypeOptionsOffuscation AOptions);

 private:
  void ConstruireSections(TParseurCodeJs& AParseur, TSections& ASections, bool ASupprimerZonesDebug);
  void RetirerCommentaires(TSections& ASections);
  void RetirerAssert(TSections& ASections);
  void RetirerCaracteresInutiles(TSections& ASections);
  void LimiterLongueurLignes(TSections& ASections, int32_t AMaximum);
  Chaine Ecrire(const TSections& ASections);

  TTraceSimple* FTrace;
  TypeLangageOffuscation FLangage;
};
