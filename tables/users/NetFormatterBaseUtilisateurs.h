#pragma once
// The formatters of the users base. TNetFormatterBaseUtilisateurs is the
// single-file layout (datacore/format-fichier-base.md) under the signature
// 0x0155 and the product kind PMK_BASEUTILISATEUR; after the headers it
// refuses a file written for another product. TListeNetFormatterClassBaseUtilisateurs
// is the users base's formatter registry. One formatter serves one pass over
// one stream; main thread only.
#include "datacore/NetDatabaseFormatter.h"
#include "foundation/ListeNetFormatterClass.h"

class TNetFormatterBaseUtilisateurs : public TNetDatabaseFormatter {
  MK_CLASSE(TNetFormatterBaseUtilisateurs);

 public:
  static constexpr uint16_t cSignature = 0x0155;

  using TNetDatabaseFormatter::TNetDatabaseFormatter;

  // The headers and the PARAM section; then, when the formatter reads for a
  // base, the application name of the file header must be that of the
  // base's program version (its declared version), ignoring case: otherwise
  // EExceptionLectureStream "Fichier profils avec mauvais nom de produit".
  void LireEntete(IPtr<IResultat>& AErreur) override;

  uint16_t Signature() const override { return cSignature; }
  TypeProduitMorvaneKelsa Produit() const override { return GetProduit(); }
  static TypeProduitMorvaneKelsa GetProduit() { return PMK_BASEUTILISATEUR; }
  static bool Accepte(uint16_t AMotEntete, const Chaine&, IFormatter*) {
    return AccepteSignature<TNetFormatterBaseUtilisateurs>(AMotEntete);
  }
};

// The current formatter writes and reads. The reader of the older layout of
// users-base files is not part of this program: such a file is refused as a
// file that no formatter accepts.
class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass {
  MK_CLASSE(TListeNetFormatterClassBaseUtilisateurs);

 protected:
  void Declarer() override;
};
