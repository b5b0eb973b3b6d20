#pragma once
// The article command "MA": one change (creation, modification, deletion) of
// one article of one stored table, made on the main server, received by this
// program and kept in base files. The article travels in its stored form
// (TArticleNetXiSerialise: the ident and the stored record as the stored
// table writes it), so that a row has the same bytes in a base file and on
// the wire. Byte forms: datacore/format-commandes-modification.md.
//
// A command read from a base file or a message holds its article block
// unread until it is first needed: only then is the stored table sure.
// Commands are owned by whoever read or built them. Main thread only.
#include <cstdint>
#include <memory>

#include "datacore/CommandeModification.h"
#include "foundation/FormatsSerialisation.h"

class ISerialisateurParametre;
class TBinaryFormatter;
class TConteneurParametre;
class TGestionnaireConteneurs;
class TNetXi;

class TArticleNetXiSerialise : public TObjetSerialisable, public IFSFichierCommandes {
  MK_OBJET_SERIALISABLE(TArticleNetXiSerialise, TObjetSerialisable);

 public:
  // Without stored table (the form a registry creates): it can be neither
  // written nor read.
  explicit TArticleNetXiSerialise(bool ALiberationAuto = false);
  // The container of the stored record; with a number (not 0), the stored
  // table converts that article into it and gives its ident.
  TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumero);
  // The article record's ident and its stored record (converted as a
  // modification, without number). Owned by the caller.
  static TArticleNetXiSerialise* CreerDepuisArticle(TNetXi* ANetXi, const void* AArticle);
  // Frees the container through the stored table's serialiser, then the
  // container manager.
  ~TArticleNetXiSerialise() override;

  // The complete form: the byte 0, then the content.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // The command-file form: the content alone.
  void Serialiser(IFormatter* AFormatter, const TFSFichierCommandes* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSFichierCommandes* AFormat) override;

  // Ident (32 bits), size of the stored record (32 bits, from the
  // serialiser; ignored on reading), stored record.
  virtual void EcrireContenu(IFormatter* AFormatter);
  virtual void LireContenu(IFormatter* AFormatter);

  TNetXi* GetNetXi() const { return FNetXi; }
  TConteneurParametre* GetConteneur() const { return FConteneur; }
  uint32_t GetIdent() const { return FIdent; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // EExceptionSerialisationArticle (writing) or
  // EExceptionDeserialisationArticle (reading) without stored table.
  void VerifierNetXi(bool AEcriture) const;

  TNetXi* FNetXi = nullptr;  // not owned
  // Kept for the destructor: a command may outlive its stored table (queued
  // to the network notifier of a base being freed).
  IPtr<ISerialisateurParametre> FSerialisateur;
  std::unique_ptr<TGestionnaireConteneurs> FGestionnaireConteneurs;
  TConteneurParametre* FConteneur = nullptr;  // owned by the manager
  uint32_t FIdent = 0;
};

class TCommandeModificationArticle : public TCommandeModification {
  MK_SERIALIZABLE(TCommandeModificationArticle, TCommandeModification);

 public:
  static constexpr TGUID cGuidMetaInfoAlias = "{51FE3DCF-49BA-482C-843B-55AB0950D83A}"_guid;
  static constexpr char16_t cAlias[] = u"MA";

  explicit TCommandeModificationArticle(bool ALiberationAuto = false);
  // A change of the stored table ANetXi; takes the article.
  TCommandeModificationArticle(TNetXi* ANetXi, uint8_t AGenre, TArticleNetXiSerialise* AArticle);
  // Frees the deferred reader and the article.
  ~TCommandeModificationArticle() override;

  // 0 creation, 1 modification, 2 deletion.
  uint8_t GetGenre() const { return FGenre; }
  // Both make sure that the article exists first (created for the target
  // stored table and, when the command was read in a deferred format, read
  // from the kept block).
  TConteneurParametre* GetConteneur();
  uint32_t GetIdent();
  TArticleNetXiSerialise* GetArticle();
  // The article has not been created yet (a deferred read keeps it unread).
  bool ArticleEnAttente() const { return FArticle == nullptr; }

 protected:
  // Writing (every format): the kind (32 bits), then the article written in
  // the command's format into its own stream, as one size-prefixed block.
  void EcrireDonneesCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Deferred reading (the request, complete and command-file forms): the
  // block is kept.
  void LireDonneesCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Direct reading (the two older forms): the article follows the kind,
  // without size, and is read at once.
  void LireDonneesAncienFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  void LireGenre(IFormatter* AFormatter);
  // The target datum as a stored table; EExceptionDeserialisationArticle
  // otherwise.
  TNetXi* NetXiCible() const;

  uint8_t FGenre = 0;
  std::unique_ptr<TBinaryFormatter> FLecteurDiffere;
  TypeClasseFormatSerialisation FClasseFormatDifferee = nullptr;
  std::unique_ptr<TArticleNetXiSerialise> FArticle;
};

// Declares, at start, the meta-information of the parameter command ("MP"),
// of the serialised article and of the article command ("MA"), with the
// aliases under which base files write the two commands, so that received
// commands and articles are rebuilt from their names.
void DeclarerCommandesModification();
