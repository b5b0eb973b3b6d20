#pragma once
// TNetDatabaseFormatter writes and reads the single-file layout of a base:
// the file header, the base header, the PARAM section (the parameter block of
// the base), one DATA section per stored datum, then the CMD sections
// (change commands) appended at the end. The base stream that the main
// server sends has the same layout. The layout is described, with an
// example, in datacore/format-fichier-base.md.
//
// The formatter is created by the net file of the base (its context), which
// gives it the persistent base, the file's path and, for the parameters file,
// the parameter block's read and write. Created over another formatter it has
// no base: it can then build a skeleton, copy elements and read a version.
//
// Product formatters derive from it and change the signature word (declare
// cSignature, override Signature and hide Accepte with AccepteSignature of
// their own class), the product kind and the renaming of old section names.
// One formatter serves one pass over one stream; main thread only.
#include <memory>
#include <vector>

#include "datacore/EntetesNetFichier.h"
#include "datacore/SqueletteNetFichier.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/NetFormatter.h"

class TCustomNetDonnee;
class TNetBase;

class TNetDatabaseFormatter : public TNetFormatter, public INetFormatterMonoFichier {
  MK_CLASSE(TNetDatabaseFormatter);

 public:
  static constexpr uint16_t cSignature = 0;

  TNetDatabaseFormatter(INetFichierBase* ANetFichier);
  explicit TNetDatabaseFormatter(IFormatter* AFormatter);

  // Both headers, then the PARAM section (read by the parameters file when
  // it is the context, skipped otherwise).
  void LireEntete(IPtr<IResultat>& AErreur) override;
  // The next section is DATA. When it is not, a file that carries the base
  // header must have had as many DATA sections as its header says.
  bool EstDonneeSuivante() override;
  // ANetDonnee: the base's datum of the section's name (nil when the base
  // does not know it: the section is skipped, AErreur says so).
  void LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) override;
  bool EstCommandeSuivante() override;
  // ACommande: a TCommandeModification, owned by the caller.
  void LireCommande(TObject*& ACommande, IPtr<IResultat>& AErreur) override;
  // Both headers at the current position, then, when the context is the
  // parameters file, the PARAM section.
  void EcrireEntete(IPtr<IResultat>& AErreur) override;
  // ANetDonnee: a TCustomNetDonnee. Its serialisation error comes back in
  // AErreur; the section stays with the size of what was written.
  void EcrireNetDonnee(TObject* ANetDonnee, IPtr<IResultat>& AErreur) override;
  // Appends at the end of the stream, whatever the position; any failure
  // raises EExceptionEcritureCommande.
  void EcrireCommande(TObject* ACommande, IPtr<IResultat>& AErreur) override;
  // Never raises: 1 with the version of the file header, or -1; the
  // position is kept. AProduit: the class's product kind.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;

  // ---- INetFormatterMonoFichier
  std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IDecoupeurDonneesBrutes* ADecoupeur) override;
  void CopierElements(const TSqueletteNetFichier& ASquelette, IFormatter* ACible, TypeGenresElementSquelette AGenres,
                      const std::vector<Chaine>& ANomsExclus) override;

  // Class operations, reached through the instance.
  virtual uint16_t Signature() const { return cSignature; }
  // True: the file carries the base header.
  virtual bool GestionEnteteNetBase() const { return true; }
  virtual TypeClasseFormatSerialisation FormatCommandes() const;
  // The product kind of the bases the class reads (each product class gives it).
  virtual TypeProduitMorvaneKelsa Produit() const = 0;

  // The class operation of the formatter registry: the file's first word is
  // the class's signature.
  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);
  template <class T>
  static bool AccepteSignature(uint16_t AMotEntete) {
    return AMotEntete == T::cSignature;
  }

  const TypeEnteteNetFichier& GetEnteteNetFichier() const { return FEnteteNetFichier; }
  const TypeEnteteNetBase& GetEnteteNetBase() const { return FEnteteNetBase; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TypeEnteteNetFichier FEnteteNetFichier;
  TypeEnteteNetBase FEnteteNetBase;
  // DATA sections read since the header.
  int32_t FNombreSectionsLues = 0;

 private:
  // The base of the context file; nil without one.
  TNetBase* NetBase();
  // The context file's full path, for messages; empty without one.
  Chaine NomComplet();
  // A failed write (negative count) raises EExceptionEcritureFichier.
  void VerifierEcriture(int32_t ACompte);
  // Writes a signed 32-bit 0 and answers its position.
  int64_t EcrireTailleProvisoire();
  // Writes at APosition the bytes written after its size field, and returns to the end.
  void CorrigerTaille(int64_t APosition);
  // Reads a signed 32-bit size that must fit in the bytes left; otherwise
  // raises EExceptionLectureStream with AMessage.
  int32_t LireTailleSection(const Chaine& AMessage);
  // Reads a tag without raising; true when it is ATag, otherwise the
  // position is restored.
  bool EstSectionSuivante(ChaineVue ATag);
  void EcrireObjetCommande(TObject* ACommande);
  TObject* LireObjetCommande();

  // Set while a skeleton is being built.
  TConstructeurSquelette* FConstructeurSquelette = nullptr;
};
