#pragma once
// The formatters of the teachers' offline grade-book files and their
// registry. A grade book is a base of the grades product. Recent ones are
// single files of the current layout with their own signature (0x0B46);
// old ones are one stream: a 2-byte head, the parameter block (its head,
// read by TLecteurParametresTessarinAncien, ends with the count header of
// the stored tables), then the records of the stored tables back to back in
// a fixed order, with neither tag nor size. Old grade books are only read.
// Layouts, with examples: storage/settings/format-carnets-de-notes.md.
//
// One formatter serves one pass over one stream; main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "datacore/I_FormatterTessarinAncien.h"
#include "datacore/VlmFormattersViraMel.h"

class TCustomNetDonnee;
class TNetBase;

// The stored tables of an old grade book in reading order, each with its
// record count, in insertion order.
class TAssociationNomDonneeQuantiteDonnees {
 public:
  struct TypeNomQuantite {
    Chaine FNom;
    int32_t FQuantite;
  };

  // Appends the datum's name with the count; nothing for a nil datum.
  void AssocierNomEtValeurPourTable(TCustomNetDonnee* ADonnee, int32_t AQuantite);
  // Appends a name that no stored datum carries (a table the program no
  // longer has).
  void AssocierNomEtValeurPourTableDisparue(const Chaine& ANom, int32_t AQuantite);
  // The name at AIndex (0-based); EListError for an index out of the list.
  const Chaine& NiemeNom(int32_t AIndex) const;
  int32_t GetNombreElements() const { return static_cast<int32_t>(FListe.size()); }
  // The count of the first pair whose name is ANom exactly (case counts);
  // 0 when none.
  int32_t QuantitePourNom(const Chaine& ANom) const;

 private:
  std::vector<TypeNomQuantite> FListe;
};

// The record sizes of the tables that old grade books hold and the program
// no longer has: "DUREESANCTION" 0, "CATEGORIESUIVI" 52, "EVENEMENT" 60,
// "INTERNETRELATIONCLASSEINFOSDIVERSES" 12, "INTERNETRELATIONGROUPEINFOSDIVERSES" 12.
class TTailleNetDonneeSupprimee {
 public:
  TTailleNetDonneeSupprimee();
  // The size of one record of ANom; EListError "Elément introuvable" for a
  // name that is not a dropped table.
  int32_t Taille(const Chaine& ANom) const;
  bool Contient(const Chaine& ANom) const { return FTailles.count(ANom) != 0; }

 private:
  std::map<Chaine, int32_t> FTailles;
};

// The current single file of a grade book: the layout of the grades
// product's single file (old section names renamed) with the signature
// 0x0B46.
class TVlmFormatterTessarinMonoFichier : public TCustomNetDataBaseFormatterVlm {
  MK_CLASSE(TVlmFormatterTessarinMonoFichier);

 public:
  static constexpr uint16_t cSignature = 0x0B46;

  using TCustomNetDataBaseFormatterVlm::TCustomNetDataBaseFormatterVlm;

  uint16_t Signature() const override { return cSignature; }
  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);
};

// The old grade-book stream (read only; its encoding is the system's ANSI
// code page).
class TVlmFormatterTessarinAncien : public TNetFormatter, public IFormatterTessarinAncien {
  MK_CLASSE(TVlmFormatterTessarinAncien);

 public:
  // Offset of each table's count in the count header, in reading order;
  // cSansCompte for a table whose count the header does not hold (0).
  static constexpr int32_t cSansCompte = -1;
  struct TypeTableCarnet {
    const char16_t* Nom;
    int32_t Decalage;
  };
  // The 145 rows of the reading order. Row 39 ("?", offset 148) is the old
  // pupil-telephone table, which no stored datum carries any more.
  static const std::vector<TypeTableCarnet>& TablesCarnet();

  TVlmFormatterTessarinAncien(INetFichierBase* ANetFichier);
  explicit TVlmFormatterTessarinAncien(IFormatter* AFormatter);
  ~TVlmFormatterTessarinAncien() override;

  static TEncoding* GetEncodageFichier();  // the system's ANSI code page
  static TypeProduitMorvaneKelsa GetProduit() { return PMK_VIRAMEL; }
  // The first word is 0xFFFF and the five 16-bit words at offset 4 read
  // W0 <= 10, W1 = 0, W2 < 100, W3 < 100 and W4 != 0 (an old single file of
  // the grades product has W4 = 0); fewer than 10 bytes there, or a
  // failure, answer false. The position is kept.
  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter* AFormatter);

  // The 2-byte head (a stream too short raises EExceptionLectureStream
  // "LireEnteteFichier %s : Erreur chargement" with the file's full path),
  // then, when the context is the parameters file, the parameter block,
  // which reads the head of the file and hands over the count header.
  void LireEntete(IPtr<IResultat>& AErreur) override;
  // True while tables of the list are still to be read.
  bool EstDonneeSuivante() override;
  // The next table of the list: read by the base's stored datum of that
  // name, or, for a table the base no longer has, its records skipped by
  // their size with the error "La netdonnee %s est écrite dans le fichier
  // mais n'est plus connue (peut-être normal)". Records beyond the bytes
  // left refuse the file (EExceptionLectureStream) before anything is read.
  void LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) override;
  // Old grade books are never written: nothing.
  void EcrireEntete(IPtr<IResultat>& AErreur) override;
  // Product kind 3; the four words at offset 4 (W0.W1.W2.W3, their low
  // bytes, no application name): 1, or -1 when they are not there. The
  // position is left after them.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;

  // ---- IFormatterTessarinAncien
  // The first call builds the table list from the rows: a table the base
  // has is entered with its count, a table the base lacks is left out, the
  // five dropped tables are entered by name ("DUREESANCTION" with 0). A
  // table left out whose count is not 0 would have its records read as the
  // next table's: the file is refused (EExceptionLectureFichier naming the
  // table); so is a count of 2^31 or more. Later calls replace the header
  // only.
  void DefinirEntete(const TypeEnteteComptesTessarin& AEntete) override;
  void LireEnteteComptes(TypeEnteteComptesTessarin& AEntete) override;
  uint32_t NombreArticles(const Chaine& ANom) override;
  void LireParametres(IFormatter* AFormatter, TNetBase* ANetBase, TypeTableEntetesComptesTessarin& ATable) override;

  const TAssociationNomDonneeQuantiteDonnees* GetListe() const { return FListe.get(); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // The persistent base of the context file; nil without one.
  TNetBase* NetBase();
  Chaine NomComplet();
  void ConstruireListe();

  TypeEnteteComptesTessarin FEnteteComptes{};
  std::unique_ptr<TAssociationNomDonneeQuantiteDonnees> FListe;
  std::unique_ptr<TTailleNetDonneeSupprimee> FTaillesSupprimees;
  int32_t FTablesLues = 0;
};

// The registry of the grade-book files: writes TVlmFormatterTessarinMonoFichier;
// reads with TVlmFormatterTessarinAncien, then TVlmFormatterTessarinMonoFichier.
class TListeNetFormatterClassTessarin : public TListeNetFormatterClass {
  MK_CLASSE(TListeNetFormatterClassTessarin);

 protected:
  void Declarer() override;
};

namespace VlmFormattersTessarin {
// The program-wide count-header table of the old grade books, one slot per
// base number.
TypeTableEntetesComptesTessarin& TableEntetesComptes();
}  // namespace VlmFormattersTessarin
