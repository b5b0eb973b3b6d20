#pragma once
// Serialisation formats: which form an object gives of itself when written
// through a formatter (the complete form, the request and reply forms of the
// link's orders, the command-file forms of base files, the elements form of
// typed parameter values, the trace form of invocation information).
//
// A format is a class used only as a class: its "class reference" is the
// address of its one constant instance (TFSComplet::Classe(), ...), whose
// two operations act as the class operations. An object takes part in a
// format by implementing the format's interface; the format falls back on its
// parent format when the object does not, down to the complete form, which
// writes nothing for an object that does not implement IFSComplet. A format
// hands itself on, so that an object written through a parent's interface
// still receives the format that was asked for and can pass it to its parts.
//
// Each interface's operations take the format typed as its own format class,
// so that one class can implement several format interfaces with a body for
// each (same names, distinct signatures).
#include "foundation/Formatter.h"

class TCustomFormatSerialisation : public TObjetInterfacable {
  MK_CLASSE(TCustomFormatSerialisation);

 public:
  virtual void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const = 0;
  virtual void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const = 0;

 protected:
  TCustomFormatSerialisation() = default;
};

class TFSComplet : public TCustomFormatSerialisation {
  MK_CLASSE(TFSComplet);

 public:
  static const TFSComplet* Classe();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSComplet() = default;
};

class TFSElements : public TFSComplet {
  MK_CLASSE(TFSElements);

 public:
  static const TFSElements* Classe();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSElements() = default;
};

class TFSModeRequete : public TFSComplet {
  MK_CLASSE(TFSModeRequete);

 public:
  static const TFSModeRequete* Classe();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSModeRequete() = default;
};

class TFSModeReponse : public TFSComplet {
  MK_CLASSE(TFSModeReponse);

 public:
  static const TFSModeReponse* Classe();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSModeReponse() = default;
};

class TFSFichierCommandes : public TFSComplet {
  MK_CLASSE(TFSFichierCommandes);

 public:
  static const TFSFichierCommandes* Classe();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSFichierCommandes() = default;
};

// The two older command-file formats are read only: writing in them raises
// "L'écriture dans un ancien format n'est pas supportée".
class TFSFichierCommandesPlusFormat : public TFSFichierCommandes {
  MK_CLASSE(TFSFichierCommandesPlusFormat);

 public:
  static const TFSFichierCommandesPlusFormat* Classe();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSFichierCommandesPlusFormat() = default;
};

class TFSFichierCommandesAvantArticleNetXiSerialise : public TFSFichierCommandes {
  MK_CLASSE(TFSFichierCommandesAvantArticleNetXiSerialise);

 public:
  static const TFSFichierCommandesAvantArticleNetXiSerialise* Classe();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSFichierCommandesAvantArticleNetXiSerialise() = default;
};

// Written through a text formatter for readable traces; reading does nothing.
class TFSTraceInfoInvocation : public TFSComplet {
  MK_CLASSE(TFSTraceInfoInvocation);

 public:
  static const TFSTraceInfoInvocation* Classe();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSTraceInfoInvocation() = default;
};

// ------------------------------------------------------ format interfaces

class IFSComplet : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{F6766612-2D48-4121-A057-46E58AF0585A}"_guid;
  virtual void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) = 0;
  virtual void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) = 0;

 protected:
  ~IFSComplet() = default;
};

class IFSElements : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{AAFF827C-3801-422D-9B48-C8EE525F3E50}"_guid;
  virtual void Serialiser(IFormatter* AFormatter, const TFSElements* AFormat) = 0;
  virtual void Deserialiser(IFormatter* AFormatter, const TFSElements* AFormat) = 0;

 protected:
  ~IFSElements() = default;
};

class IFSModeRequete : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3F828176-B7DA-4D94-90E9-EB1D10C367B5}"_guid;
  virtual void Serialiser(IFormatter* AFormatter, const TFSModeRequete* AFormat) = 0;
  virtual void Deserialiser(IFormatter* AFormatter, const TFSModeRequete* AFormat) = 0;

 protected:
  ~IFSModeRequete() = default;
};

class IFSModeReponse : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}"_guid;
  virtual void Serialiser(IFormatter* AFormatter, const TFSModeReponse* AFormat) = 0;
  virtual void Deserialiser(IFormatter* AFormatter, const TFSModeReponse* AFormat) = 0;

 protected:
  ~IFSModeReponse() = default;
};

class IFSFichierCommandes : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{E6ADD6D5-013E-48E1-A802-9EACCB18B426}"_guid;
  virtual void Serialiser(IFormatter* AFormatter, const TFSFichierCommandes* AFormat) = 0;
  virtual void Deserialiser(IFormatter* AFormatter, const TFSFichierCommandes* AFormat) = 0;

 protected:
  ~IFSFichierCommandes() = default;
};

class IFSFichierCommandesPlusFormat : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{0AC4070A-43C5-4752-BCAE-F31F25003DDD}"_guid;
  virtual void Deserialiser(IFormatter* AFormatter, const TFSFichierCommandesPlusFormat* AFormat) = 0;

 protected:
  ~IFSFichierCommandesPlusFormat() = default;
};

class IFSFichierCommandesAvantArticleNetXiSerialise : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{7200DF01-7484-4F81-9318-53C7E8302601}"_guid;
  virtual void Deserialiser(IFormatter* AFormatter,
                            const TFSFichierCommandesAvantArticleNetXiSerialise* AFormat) = 0;

 protected:
  ~IFSFichierCommandesAvantArticleNetXiSerialise() = default;
};

// The trace form has one operation, the writing of the trace.
class IFSTraceInfoInvocation : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D4A6F564-CD4E-408B-98B6-96CCB6025934}"_guid;
  virtual void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) = 0;

 protected:
  ~IFSTraceInfoInvocation() = default;
};

// ------------------------------------------------------------- helpers

// Class-only operations: the body of an object (without its class name) in
// a format.
class Serialisation : public TObject {
  MK_CLASSE(Serialisation);

 public:
  // Call AFormat's Serialiser (Deserialiser) with the object's IInterface;
  // an object that has none is left alone.
  static void SerialiserObjetAvecFormat(TypeClasseFormatSerialisation AFormat, TObject* AObjet,
                                        IFormatter* AFormatter);
  static void DeserialiserObjetAvecFormat(TypeClasseFormatSerialisation AFormat, TObject* AObjet,
                                          IFormatter* AFormatter);
};

// The format whose class is AClasse (as read with ReadClass); null for
// another class.
TypeClasseFormatSerialisation FormatSerialisationDeClasse(TClass AClasse);

// Declares the format classes in the meta-information registry, so that a
// format class written in a stream is found again by name. Called once at
// start.
void DeclarerFormatsSerialisation();
