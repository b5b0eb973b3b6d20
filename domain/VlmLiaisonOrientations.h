#pragma once
// Typed access to the orientations file ("Orientations.xml"): one binding
// class per element over the platform's XML nodes. The document element
// "ORIENTATIONS" holds levels ("NIVEAU"), each level its orientations
// ("ORIENTATION"), each orientation its specialities ("SPECIALITE"), each
// speciality its options ("OPTION"); all values are attributes read as
// text. A collection holds its item elements in document order. Reading an
// attribute the element lacks raises EXMLDocError "Noeud "<name>" introuvable".
// The file is read without network access, external entities or DTD.
// The bindings keep their document alive. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{89007C88-3E5D-401B-9852-4FA88810CBD3}"_guid;
  virtual Chaine GetLibelle() = 0;
  virtual Chaine GetLibelle2() = 0;
  virtual Chaine GetLibelle3() = 0;
  virtual void SetLibelle(const Chaine& AValeur) = 0;
  virtual void SetLibelle2(const Chaine& AValeur) = 0;
  virtual void SetLibelle3(const Chaine& AValeur) = 0;

 protected:
  ~IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION() = default;
};

class IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3221402D-9E82-410E-A0D2-875320AD17DA}"_guid;
  virtual Chaine GetLibelle() = 0;
  virtual void SetLibelle(const Chaine& AValeur) = 0;
  virtual int32_t Count() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> GetOPTION(int32_t AIndex) = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Add() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Insert(int32_t AIndex) = 0;

 protected:
  ~IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE() = default;
};

class IXMLORIENTATIONS_NIVEAU_ORIENTATION : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A79E4553-CBEA-43FF-9985-A7070E097897}"_guid;
  virtual Chaine GetLibelle() = 0;
  virtual Chaine GetCycle() = 0;
  virtual Chaine GetNature() = 0;
  virtual void SetLibelle(const Chaine& AValeur) = 0;
  virtual void SetCycle(const Chaine& AValeur) = 0;
  virtual void SetNature(const Chaine& AValeur) = 0;
  virtual int32_t Count() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> GetSPECIALITE(int32_t AIndex) = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Add() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Insert(int32_t AIndex) = 0;

 protected:
  ~IXMLORIENTATIONS_NIVEAU_ORIENTATION() = default;
};

class IXMLORIENTATIONS_NIVEAU : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5CAF3CB6-D9E4-49F6-9541-2AE3076B75A6}"_guid;
  virtual Chaine GetLibelle() = 0;
  virtual void SetLibelle(const Chaine& AValeur) = 0;
  virtual int32_t Count() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> GetORIENTATION(int32_t AIndex) = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Add() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Insert(int32_t AIndex) = 0;

 protected:
  ~IXMLORIENTATIONS_NIVEAU() = default;
};

class IXMLORIENTATIONS : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{8960F346-37B7-4C64-9671-8421316E1BBE}"_guid;
  virtual Chaine GetVERSION() = 0;
  virtual void SetVERSION(const Chaine& AValeur) = 0;
  virtual int32_t Count() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU> GetNIVEAU(int32_t AIndex) = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU> Add() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU> Insert(int32_t AIndex) = 0;

 protected:
  ~IXMLORIENTATIONS() = default;
};

namespace VlmLiaisonOrientations {

// Loads the file and binds its document element: EFOpenError when the file
// cannot be read, EDOMParseError when it is not well formed, EXMLDocError
// when its document element is not "ORIENTATIONS".
IPtr<IXMLORIENTATIONS> LoadORIENTATIONS(const Chaine& ANomFichier);
// The same over a text.
IPtr<IXMLORIENTATIONS> LireORIENTATIONS(ChaineVue AXml);

}  // namespace VlmLiaisonOrientations
