#pragma once
// The skeleton of a single-file base stream: its two headers and the list of
// its elements (the parameter block, one element per stored datum, the
// appended commands) with their positions and sizes, each element cut into
// fixed-size chunks with one fingerprint per chunk. Comparing the chunks of
// two copies of a base stream lets the sender send only the chunks that
// differ (UtilitairesSqueletteNetFichier.h). A skeleton is built by reading
// the stream with its formatter in skeleton mode (INetFormatterMonoFichier);
// the caller owns it. Main thread only, like the formatters.
#include <cstdint>
#include <memory>
#include <vector>

#include "datacore/EntetesNetFichier.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Ensemble.h"

class IFormatter;
class TStream;

enum TypeGenreElementSquelette : uint8_t {
  GES_EnteteNetFichier,
  GES_EnteteNetBase,
  GES_ParametresBase,
  GES_NetDonnee,
  GES_Commandes
};
// Wherever a set selects elements, the empty set stands for every kind.
using TypeGenresElementSquelette = TEnsemble<TypeGenreElementSquelette, GES_EnteteNetFichier, GES_Commandes>;

enum TypeStatutFluxElementSquelette : uint8_t {
  SFES_CompletClient,   // the client keeps its whole element
  SFES_PartielClient,   // the client keeps its element except the chunks sent
  SFES_CompletServeur,  // the whole element is sent
  SFES_FiltrerServeur   // the element is left out of the complete stream
};

// The names of the elements that are not stored data.
inline constexpr char16_t cNomElementParametres[] = u"PARAMETRES";
inline constexpr char16_t cNomElementCommandes[] = u"COMMANDES";

// One chunk of an element.
struct TypeInfosDonneesBrute {
  int32_t Ordre = 0;
  std::vector<uint8_t> Empreinte;
  // From the start of the element.
  int64_t Debut = 0;
  int64_t Taille = 0;
};
using TypeTableauInfosDonneesBrute = std::vector<TypeInfosDonneesBrute>;

class TElementSquelette {
 public:
  TElementSquelette(const Chaine& ANom, TypeGenreElementSquelette AGenre, int64_t ADebut, int64_t ATaille);

  int32_t NombreEmpreintes() const { return static_cast<int32_t>(FInfosDonneesBrute.size()); }

  // Position in the stream and size in bytes.
  int64_t FDebut;
  int64_t FTaille;
  Chaine FNom;
  TypeGenreElementSquelette FGenre;
  // Empty without a splitter, and always for the commands.
  TypeTableauInfosDonneesBrute FInfosDonneesBrute;
};

class TSqueletteNetFichier {
 public:
  // The number of elements whose kind is in AGenres (all for the empty set).
  int32_t GetNombreElements(TypeGenresElementSquelette AGenres = {}) const;
  // Takes ownership.
  void AjouterElement(std::unique_ptr<TElementSquelette> AElement);
  // 0-based; an index out of range raises ERangeError.
  TElementSquelette& GetElement(int32_t AIndex) const;

  TypeEnteteNetFichier FEnteteNetFichier;
  bool FGestionEnteteNetBase = false;
  TypeEnteteNetBase FEnteteNetBase;
  // In stream order: "PARAMETRES", the stored data, at most one "COMMANDES".
  std::vector<std::unique_ptr<TElementSquelette>> FElementsSquelette;
  // Size of every fingerprint; 0 when built without a splitter.
  uint32_t FTailleEmpreinte = 0;
};

// The fingerprints of one element, as a client sends them.
struct TypeEmpreinteElementSquelette {
  Chaine Nom;
  TypeGenreElementSquelette Genre = GES_EnteteNetFichier;
  std::vector<std::vector<uint8_t>> Empreintes;
};
using TypeTableauEmpreintesElementSquelette = std::vector<TypeEmpreinteElementSquelette>;

// Cuts an element into chunks and fingerprints each.
class IDecoupeurDonneesBrutes : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6C0F3D52-8B7E-4F0A-9B61-2E4C7A15D9E3}"_guid;
  virtual uint32_t TailleEmpreinte() = 0;
  virtual void Decouper(TypeGenreElementSquelette AGenre, const std::vector<uint8_t>& AOctets,
                        TypeTableauInfosDonneesBrute& AInfos) = 0;

 protected:
  ~IDecoupeurDonneesBrutes() = default;
};

// Chunks of ATailleBloc bytes (the last one shorter when the size is not a
// multiple), each fingerprinted by its 32-byte SHA-256 digest; the kind is
// not used. The program's splitter cuts 32,768-byte chunks.
class TDecoupeurDonneesBrutesStandard : public TObjetInterfacable, public IDecoupeurDonneesBrutes {
  MK_CLASSE(TDecoupeurDonneesBrutesStandard);

 public:
  static constexpr int32_t cTailleBlocProgramme = 0x8000;
  // Freed when unreferenced. A chunk size below 1 raises EArgumentException.
  explicit TDecoupeurDonneesBrutesStandard(int32_t ATailleBloc);

  uint32_t TailleEmpreinte() override;
  void Decouper(TypeGenreElementSquelette AGenre, const std::vector<uint8_t>& AOctets,
                TypeTableauInfosDonneesBrute& AInfos) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  int32_t FTailleBloc;
};

// Fills a skeleton while a formatter reads its stream in skeleton mode: the
// formatter reports each section, the builder records it as an element and,
// with a splitter, reads the element's bytes (restoring the stream's
// position) to cut them. Positions are those of AFlux.
class TConstructeurSquelette {
 public:
  TConstructeurSquelette(TSqueletteNetFichier* ASquelette, IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes,
                         TStream* AFlux);

  void GererEnteteFichier(const TypeEnteteNetFichier& AEntete, bool AGestionEnteteNetBase,
                          const TypeEnteteNetBase& AEnteteNetBase);
  // The parameter block, from its tag at ADebut to AFin.
  void GererParametresBase(int64_t ADebut, int64_t AFin);
  // A DATA section from FPositionSignature (its tag) to AFin.
  void GererNetDonnee(const Chaine& ANom, int64_t AFin);
  // A CMD section from FPositionSignature to AFin: the first one creates the
  // "COMMANDES" element, the others lengthen it.
  void GererCommande(int64_t AFin);

  // Position of the tag of the section being read.
  int64_t FPositionSignature = 0;

 private:
  void AjouterElement(const Chaine& ANom, TypeGenreElementSquelette AGenre, int64_t ADebut, int64_t AFin);

  TSqueletteNetFichier* FSquelette;
  IPtr<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
  TStream* FFlux;
  TElementSquelette* FElementCommandes = nullptr;
};

// Offered by the formatter of a single-file base stream.
class INetFormatterMonoFichier : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{B1E4A0C7-53D2-4C8E-A6F9-0D7E2B93C614}"_guid;
  // The skeleton of the whole stream, the reading position kept; the caller
  // owns it. ADecoupeur may be nil (no chunks, fingerprint size 0).
  virtual std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IDecoupeurDonneesBrutes* ADecoupeur) = 0;
  // Copies into ACible the headers and elements of this stream (described by
  // ASquelette) whose kinds are in AGenres (all for the empty set), leaving
  // out the stored data named in ANomsExclus (compared ignoring case).
  virtual void CopierElements(const TSqueletteNetFichier& ASquelette, IFormatter* ACible,
                              TypeGenresElementSquelette AGenres, const std::vector<Chaine>& ANomsExclus) = 0;

 protected:
  ~INetFormatterMonoFichier() = default;
};

namespace SqueletteNetFichier {
// ANom is among ANoms, ignoring case.
bool NomExclu(const std::vector<Chaine>& ANoms, ChaineVue ANom);
// ATaille bytes of AFlux from APosition, the stream's position kept; a
// stream that runs out raises EReadError.
std::vector<uint8_t> LireOctets(TStream& AFlux, int64_t APosition, int64_t ATaille);
// The same bytes appended to ADestination (nothing appended when it
// raises). A stream in memory gives them straight from its memory.
void AjouterOctetsLus(TStream& AFlux, int64_t APosition, int64_t ATaille, std::vector<uint8_t>& ADestination);
// Plain bytes into any formatter, with no size in front even for a
// formatter that prefixes its values; answers the formatter's count.
int32_t EcrireOctetsBruts(IFormatter* AFormatter, const void* AOctets, int32_t ACompte);
}  // namespace SqueletteNetFichier
