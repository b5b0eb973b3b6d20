#pragma once
// TNetFormatter: the binary formatter that knows the sections of a base file
// (a header, data blocks, command blocks). Base files come in several
// generations and products, each read and written by its own formatter
// class derived from this one (in the data-model core); this class gives the
// steps and their defaults, which report no error and read or write nothing.
//
// A formatter class is used through its class reference, TNetFormatterClass:
// its class operations (Accepte, GetProduit, GetEncodageFichier) and its two
// constructors. Each class gets its reference with ClasseNetFormatter<T>();
// it must declare its own static GetProduit and, when it recognises files,
// Accepte, and override LireVersion (the compiler refuses a class that
// forgets GetProduit or LireVersion).
//
// Reading a file: LireEntete once, LireNetDonnee while EstDonneeSuivante,
// then LireCommande while EstCommandeSuivante. Errors that leave the rest of
// the file readable come back in AErreur; others are raised.
#include "foundation/BinaryFormatter.h"
#include "foundation/I_Resultat.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"

class TNetFormatter;

// What the foundation knows of a base file; the data-model core's INetFichier
// extends it.
class INetFichierBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2B706BCB-B947-4AE5-A72F-3E0170F167E8}"_guid;
  // The file's extension, dot included.
  virtual Chaine GetExtension() = 0;
  // The file's network file, which answers IFormatter by delegation to the
  // formatter it holds and whose stream is the file's content; nil while the
  // file is not open.
  virtual IPtr<IFormatter> GetFormatterFichierReseau() = 0;

 protected:
  ~INetFichierBase() = default;
};

class INetFormatter : public virtual IFormatter {
 public:
  static constexpr TGUID IID = "{C7CE68D5-9BC1-43B9-AD49-890A4CF81D71}"_guid;
  virtual void LireEntete(IPtr<IResultat>& AErreur) = 0;
  virtual bool EstDonneeSuivante() = 0;
  // ANetDonnee: the stored table read (an object of the data-model core).
  virtual void LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) = 0;
  virtual bool EstCommandeSuivante() = 0;
  // ACommande: the command read, owned by the caller.
  virtual void LireCommande(TObject*& ACommande, IPtr<IResultat>& AErreur) = 0;
  virtual void EcrireEntete(IPtr<IResultat>& AErreur) = 0;
  virtual void EcrireNetDonnee(TObject* ANetDonnee, IPtr<IResultat>& AErreur) = 0;
  virtual void EcrireCommande(TObject* ACommande, IPtr<IResultat>& AErreur) = 0;

 protected:
  ~INetFormatter() = default;
};

class INetTranslateurNomNetDonnee : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{AB69B256-2F5A-4B71-80F4-A321DA8A1CF4}"_guid;
  // The name a section written by AVersion has today.
  virtual void TraduireNomNetDonnee(const Chaine& ANom, const TypeVersion& AVersion, Chaine& ANomTraduit) = 0;

 protected:
  ~INetTranslateurNomNetDonnee() = default;
};

// The class reference of a network formatter class.
struct TInfoClasseNetFormatter {
  TClass (*Classe)();
  TEncoding* (*GetEncodageFichier)();
  // True when the class reads a file whose first 16-bit word is AMotEntete
  // (0 for a file shorter than 2 bytes), of extension AExtension (dot
  // included, empty when none), whose content AFormatter reads.
  bool (*Accepte)(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);
  TypeProduitMorvaneKelsa (*GetProduit)();
  // The new formatter is owned by the caller.
  TNetFormatter* (*Create)(INetFichierBase* ANetFichier);
  TNetFormatter* (*CreateSurFormatter)(IFormatter* AFormatter);
};
using TNetFormatterClass = const TInfoClasseNetFormatter*;

class TNetFormatter : public TBinaryFormatter,
                      public virtual INetFormatter,
                      public INetTranslateurNomNetDonnee {
  MK_CLASSE(TNetFormatter);

 public:
  // Over the network file of ANetFichier (its stream, not owned), whose
  // encoding is set to AEncodageFichier (the class's GetEncodageFichier);
  // raise flag set, no container.
  TNetFormatter(INetFichierBase* ANetFichier, TEncoding* AEncodageFichier);
  // Over AFormatter's stream (not owned), with its encoding; raise flag set.
  explicit TNetFormatter(IFormatter* AFormatter);

  void LireEntete(IPtr<IResultat>& AErreur) override;
  bool EstDonneeSuivante() override;
  void LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) override;
  bool EstCommandeSuivante() override;
  void LireCommande(TObject*& ACommande, IPtr<IResultat>& AErreur) override;
  void EcrireEntete(IPtr<IResultat>& AErreur) override;
  void EcrireNetDonnee(TObject* ANetDonnee, IPtr<IResultat>& AErreur) override;
  void EcrireCommande(TObject* ACommande, IPtr<IResultat>& AErreur) override;
  // The name unchanged.
  void TraduireNomNetDonnee(const Chaine& ANom, const TypeVersion& AVersion, Chaine& ANomTraduit) override;
  // Nil here; no caller.
  virtual void GetInterfaceOptionnelle(IPtr<IInterface>& AInterface);
  // Reads the file's fixed header from offset 0 and restores the position:
  // 1 with the version and the product kind, -1 when it cannot be read.
  virtual int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) = 0;
  // The size in bytes of the file's fixed header: 0.
  virtual int32_t GetTailleEntete();

  // Class operations, hidden by those of the derived classes.
  static TEncoding* GetEncodageFichier();  // UTF-8
  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);  // false
  static TypeProduitMorvaneKelsa GetProduit() = delete;

  const IPtr<INetFichierBase>& NetFichier() const { return FNetFichier; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // Empty when created over another formatter.
  IPtr<INetFichierBase> FNetFichier;
};

template <class T>
TNetFormatterClass ClasseNetFormatter() {
  static const TInfoClasseNetFormatter info{
      &T::StaticClass,
      &T::GetEncodageFichier,
      &T::Accepte,
      &T::GetProduit,
      [](INetFichierBase* ANetFichier) -> TNetFormatter* { return new T(ANetFichier); },
      [](IFormatter* AFormatter) -> TNetFormatter* { return new T(AFormatter); }};
  return &info;
}

namespace NetFormatter {
// Copies a file with the system's copy; an existing destination is replaced
// only with AEcraser (otherwise the copy fails). True on success. (The
// platform's CopierFichier takes the opposite flag.)
bool CopierFichier(const Chaine& ASource, const Chaine& ADestination, bool AEcraser);
}  // namespace NetFormatter
