#pragma once
// The formatters of the grades product's base files and their registry.
// Bases of the grades product exist in several generations: the current
// single file (read and written), and older layouts that are recognised so
// that their version can be reported (an old single file, a parameter file
// with or without a 316-byte header, an aggregated file) or read table by
// table (per-table files, datacore/NetXiMultiFichierFormatter.h). The
// current formatter also gives old section names their current names. The
// layouts, with examples, are in datacore/format-fichiers-anciens.md.
//
// One formatter serves one pass over one stream; main thread only.
#include <array>
#include <cstdint>

#include "datacore/NetDatabaseFormatter.h"
#include "datacore/NetXiMultiFichierFormatter.h"
#include "foundation/ListeNetFormatterClass.h"

// The 64-byte version block of a grades-product file.
using TypeBlocVersionVlm = std::array<uint8_t, 64>;

class IFormattersFichierVlm : public virtual INetFormatter {
 public:
  static constexpr TGUID IID = "{8F2D4B61-0C7E-4A93-B5D8-1E6F3A9C7D20}"_guid;
  // The file's version block; all zeros when it cannot be had. The
  // stream's position is kept.
  virtual void LireBlocVersion(TypeBlocVersionVlm& ABloc) = 0;

 protected:
  ~IFormattersFichierVlm() = default;
};

namespace VlmFormattersViraMel {
// Five little-endian 16-bit words W0..W4 form an old version block when
// W0 <= 10, W1 = 0, W2 < 100, W3 < 100 and W4 = 0.
bool EstBlocVersionAncien(const uint8_t* AOctets10);
// The version of four 16-bit words: the low byte of each, no application name.
TypeVersion VersionDeMots(const uint8_t* AOctets8);
// The translation of a section name of a file of version AVersion (see
// TCustomNetDataBaseFormatterVlm).
Chaine TraduireNomNetDonnee(const Chaine& ANom, const TypeVersion& AVersion);
}  // namespace VlmFormattersViraMel

// Old single file: recognised (first word 0xFFFF, an old version block at
// offset 4), not read.
class TVlmFormatterViraMelAncienMonoFichier : public TNetFormatter, public IFormattersFichierVlm {
  MK_CLASSE(TVlmFormatterViraMelAncienMonoFichier);

 public:
  TVlmFormatterViraMelAncienMonoFichier(INetFichierBase* ANetFichier);
  explicit TVlmFormatterViraMelAncienMonoFichier(IFormatter* AFormatter);

  static TEncoding* GetEncodageFichier();  // the system's ANSI code page
  static TypeProduitMorvaneKelsa GetProduit() { return PMK_VIRAMEL; }
  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);
  // The four words at offset 4; -1 when they cannot be read.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;
  // 64 bytes from offset 4.
  void LireBlocVersion(TypeBlocVersionVlm& ABloc) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// Old parameter file without header: the parameter block from the start.
class TVlmFormatterFichierVlmAncien : public TNetFormatter, public IFormattersFichierVlm {
  MK_CLASSE(TVlmFormatterFichierVlmAncien);

 public:
  TVlmFormatterFichierVlmAncien(INetFichierBase* ANetFichier);
  explicit TVlmFormatterFichierVlmAncien(IFormatter* AFormatter);

  static TEncoding* GetEncodageFichier();  // the system's ANSI code page
  static TypeProduitMorvaneKelsa GetProduit() { return PMK_VIRAMEL; }
  // The 10 bytes at offset 0 form an old version block (the first word is
  // not tested); fewer bytes or a failure answer false.
  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);
  // The parameter block, read or written by the parameters file from the
  // start of the stream; nothing for another file.
  void LireEntete(IPtr<IResultat>& AErreur) override;
  void EcrireEntete(IPtr<IResultat>& AErreur) override;
  // The four words at offset 0.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;
  // 64 bytes from offset 0.
  void LireBlocVersion(TypeBlocVersionVlm& ABloc) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// Parameter file with the 316-byte header (signature 0xFF00, layout 1.0).
class TVlmFormatterFichierVlm : public TNetFormatter, public IFormattersFichierVlm {
  MK_CLASSE(TVlmFormatterFichierVlm);

 public:
  static constexpr uint16_t cSignature = 0xFF00;

  TVlmFormatterFichierVlm(INetFichierBase* ANetFichier);
  explicit TVlmFormatterFichierVlm(IFormatter* AFormatter);

  static TEncoding* GetEncodageFichier();  // the system's ANSI code page
  static TypeProduitMorvaneKelsa GetProduit() { return PMK_VIRAMEL; }
  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);
  // The 316-byte header (the base takes its identifier), then the parameter
  // block with no tag and no size. A short stream raises the formatter's
  // read error, or EExceptionLectureStream "LireEnteteFichier %s : Erreur
  // chargement"; so does a damaged identifier.
  void LireEntete(IPtr<IResultat>& AErreur) override;
  // The header (the base's version and identifier), then the parameter block.
  void EcrireEntete(IPtr<IResultat>& AErreur) override;
  // The file header at offset 0.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;
  // 64 bytes from offset 276.
  void LireBlocVersion(TypeBlocVersionVlm& ABloc) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// Aggregated file: recognised (first word 0xFFF0), not read.
class TVlmFormatterFichierVlmAgrege : public TNetFormatter {
  MK_CLASSE(TVlmFormatterFichierVlmAgrege);

 public:
  static constexpr uint16_t cSignature = 0xFFF0;

  TVlmFormatterFichierVlmAgrege(INetFichierBase* ANetFichier);
  explicit TVlmFormatterFichierVlmAgrege(IFormatter* AFormatter);

  static TEncoding* GetEncodageFichier();  // the system's ANSI code page
  static TypeProduitMorvaneKelsa GetProduit() { return PMK_VIRAMEL; }
  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);
  // 316 bytes at offset 0; the version of their file header part.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;
};

// The grades product's per-table file with header and counter.
class TVlmFormatterXiCompteur : public TNetXiMultiFichierAvecEnteteEtCompteurFormatter {
  MK_CLASSE(TVlmFormatterXiCompteur);

 public:
  static constexpr uint16_t cSignatureEntete = 0xEDBD;

  using TNetXiMultiFichierAvecEnteteEtCompteurFormatter::TNetXiMultiFichierAvecEnteteEtCompteurFormatter;

  static TypeProduitMorvaneKelsa GetProduit() { return PMK_VIRAMEL; }
  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);
  // -4, product kind 3.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;
  uint16_t SignatureEntete() const override { return cSignatureEntete; }
  // Signature 0xEDBD, layout 2.0, the base's version without application
  // name, its identifier cut to 38 characters; every other byte zero.
  void RemplirEntete(TypeEnteteFichierVlm& AEntete) override;
};

// The single-file layout of the grades product: old section names are
// given their current names (files before 12, then before 20).
class TCustomNetDataBaseFormatterVlm : public TNetDatabaseFormatter {
  MK_CLASSE(TCustomNetDataBaseFormatterVlm);

 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;

  static TypeProduitMorvaneKelsa GetProduit() { return PMK_VIRAMEL; }
  TypeProduitMorvaneKelsa Produit() const override { return GetProduit(); }
  void TraduireNomNetDonnee(const Chaine& ANom, const TypeVersion& AVersion, Chaine& ANomTraduit) override;
};

// The current single file of the grades product (signature 0x0B50).
class TVlmFormatterVLMMonoFichier : public TCustomNetDataBaseFormatterVlm, public IFormattersFichierVlm {
  MK_CLASSE(TVlmFormatterVLMMonoFichier);

 public:
  static constexpr uint16_t cSignature = 0x0B50;

  using TCustomNetDataBaseFormatterVlm::TCustomNetDataBaseFormatterVlm;

  uint16_t Signature() const override { return cSignature; }
  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);
  // Words 0 to 2: the version, sub-version and release of the file header
  // at offset 0; the rest zero.
  void LireBlocVersion(TypeBlocVersionVlm& ABloc) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// The registry of the grades product: writes TVlmFormatterVLMMonoFichier;
// reads with the first of, in this order, TVlmFormatterFichierVlm,
// TVlmFormatterFichierVlmAgrege, TVlmFormatterXiCompteur,
// TVlmFormatterFichierVlmAncien, TNetXiMultiFichierSansEnteteFormatter,
// TVlmFormatterViraMelAncienMonoFichier, TVlmFormatterVLMMonoFichier that
// accepts the stream. Versions are answered with product kind 3.
class TListeNetFormatterClassViraMel : public TListeNetFormatterClass {
  MK_CLASSE(TListeNetFormatterClassViraMel);

 public:
  int32_t LireVersion(IFormatter* AFormatter, const Chaine& AExtension, TNetFormatterClass& AClasse,
                      TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;

 protected:
  void Declarer() override;
};
