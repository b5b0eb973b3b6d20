#pragma once
// Formatters of the per-table files of older bases: each stored table lived
// in a file of its own, next to a parameter file, either with no header
// (a first record of 0xFF bytes) or with a 316-byte header followed by the
// table's ident counter. A per-table file holds exactly one stored table,
// the one its net file lists; the stored table itself works out how many
// records follow (TNetXiTrv::LireEntete), since the count is not written.
// These files are only read: the writing steps are the net formatter's
// defaults. Layouts, with an example, in datacore/format-fichiers-anciens.md.
//
// One formatter serves one pass over one stream; main thread only.
#include <array>
#include <cstddef>
#include <cstdint>

#include "datacore/EntetesNetFichier.h"
#include "foundation/NetFormatter.h"

class TNetBase;

// The 316-byte header of the grades product's parameter file and of its
// per-table files with header.
struct TypeEnteteFichierVlm {
  TypeEnteteNetFichier EnteteNetFichier;
  TypeChaineCourte38Ansi IdentifiantBase;
  uint8_t Remplissage = 0;
};
static_assert(sizeof(TypeEnteteFichierVlm) == 316 && offsetof(TypeEnteteFichierVlm, EnteteNetFichier) == 0 &&
              offsetof(TypeEnteteFichierVlm, IdentifiantBase) == 276 &&
              offsetof(TypeEnteteFichierVlm, Remplissage) == 315);

inline constexpr int32_t cTailleEnteteFichierVlm = 316;
using TypeOctetsEnteteFichierVlm = std::array<uint8_t, cTailleEnteteFichierVlm>;

namespace EnteteFichierVlm {
TypeOctetsEnteteFichierVlm EnOctets(const TypeEnteteFichierVlm& AEntete);
// False when the identifier's length byte exceeds its 38 characters (a
// damaged header); AEntete is then left unchanged.
bool DepuisOctets(const uint8_t* AOctets, TypeEnteteFichierVlm& AEntete);
// ACompte raw bytes of AFormatter's stream from APosition, whatever the
// formatter's kind; the stream's position is kept. Never raises: false when
// fewer bytes are there or the stream fails.
bool LireOctets(IFormatter* AFormatter, int64_t APosition, void* ABuffer, int32_t ACompte);
}  // namespace EnteteFichierVlm

// Offered by the formatters of per-table files whose header is followed by
// the table's ident counter: it has no operation, it only tells the layout.
class INetXiMultiFichierAvecEnteteEtCompteur : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5E0B7C2D-9A41-4F63-8D1E-3B6C2F7A9E15}"_guid;

 protected:
  ~INetXiMultiFichierAvecEnteteEtCompteur() = default;
};

class TNetXiMultiFichierFormatter : public TNetFormatter {
  MK_CLASSE(TNetXiMultiFichierFormatter);

 public:
  TNetXiMultiFichierFormatter(INetFichierBase* ANetFichier);
  explicit TNetXiMultiFichierFormatter(IFormatter* AFormatter);

  // Nothing to read: the counter of sections read goes back to 0.
  void LireEntete(IPtr<IResultat>& AErreur) override;
  // True on the first call after the header only.
  bool EstDonneeSuivante() override;
  // ANetDonnee: the net file's stored datum, read in the complete format
  // (nil, nothing read, when the file lists none). The datum's
  // deserialisation error comes back in AErreur; anything else is raised.
  void LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) override;
  // -4: per-table files carry no version. AVersion empty, AProduit unset
  // (PMK_NONASSIGNE); the product classes give their kind.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;

 protected:
  // The persistent base of the context file; nil without one.
  TNetBase* NetBase();
  // The context file's full path, for messages; empty without one.
  Chaine NomComplet();

  int32_t FNombreSectionsLues = 0;
};

class TNetXiMultiFichierSansEnteteFormatter : public TNetXiMultiFichierFormatter {
  MK_CLASSE(TNetXiMultiFichierSansEnteteFormatter);

 public:
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;

  // Per-table files without header are only met among the grades product's
  // old bases.
  static TypeProduitMorvaneKelsa GetProduit() { return PMK_VIRAMEL; }
  // The first word is 0xFFFF and the first 4 bytes of the stream are 0xFF;
  // the source's position is kept, a failed read answers false.
  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;
};

class TNetXiMultiFichierAvecEnteteFormatter : public TNetXiMultiFichierFormatter {
  MK_CLASSE(TNetXiMultiFichierAvecEnteteFormatter);

 public:
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;

  // Reads the 316-byte header. A short stream raises the formatter's read
  // error, or EExceptionLectureStream "LireEnteteFichier %s : Erreur
  // chargement" when it does not raise; so does a damaged identifier. An
  // identifier other than the base's is answered in AErreur ("IdentifiantBase
  // différent dans le fichier %s") and the file is still read.
  void LireEntete(IPtr<IResultat>& AErreur) override;
  // 316.
  int32_t GetTailleEntete() override;

  // The product class's signature word and header.
  virtual uint16_t SignatureEntete() const = 0;
  virtual void RemplirEntete(TypeEnteteFichierVlm& AEntete) = 0;

  // The class operation of the registry for the product class T.
  template <class T>
  static bool AccepteSignatureEntete(uint16_t AMotEntete) {
    return AMotEntete == T::cSignatureEntete;
  }
};

class TNetXiMultiFichierAvecEnteteEtCompteurFormatter : public TNetXiMultiFichierAvecEnteteFormatter,
                                                        public INetXiMultiFichierAvecEnteteEtCompteur {
  MK_CLASSE(TNetXiMultiFichierAvecEnteteEtCompteurFormatter);

 public:
  using TNetXiMultiFichierAvecEnteteFormatter::TNetXiMultiFichierAvecEnteteFormatter;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
