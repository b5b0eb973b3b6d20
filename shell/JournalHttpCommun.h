#pragma once
// The journals with one file per day ("<prefix>yyyy-mm-dd<extension>", local
// date of the write) whose files stay whole documents while they grow: the
// footer is kept at the end of the file, each record being written over the
// previous footer and followed by it again.
//   TJournalHttpCommun: records as lines, no footer;
//   TJournalHttpXml: an XML document, root element closed after each record:
//     <?xml version="1.0" encoding="UTF-8"?> CR LF
//     [<?xml-stylesheet href="<sheet>" type="text/xsl"?> CR LF]
//     <Racine> CR LF  record CR LF ...  </Racine> CR LF
//   TJournalHttpXmlStats: the same, a statistics provider;
//   TJournalHttpHtml: a page, header FEntete CR LF, footer CR LF FPied; the
//     journals of exchanges (CreerJournalEvenements) have the viewer page
//     PageEvenements and "<SCRIPT>" as header, "</SCRIPT>" CR LF "</BODY>"
//     CR LF "</HTML>" as footer, each record one line of script.
// Writes never raise: a record that cannot be written is lost. Main thread
// only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "shell/CustomJournal.h"
#include "shell/I_FournisseurLogStatistiques.h"

class TEncoding;

class TJournalHttpCommun : public TCustomJournal {
  MK_CLASSE(TJournalHttpCommun);

 public:
  // Created inactive.
  TJournalHttpCommun(const Chaine& ANom, const Chaine& APrefixe, bool AAdministrable, int32_t ATailleMaxMo,
                     const Chaine& AChemin);

  // The record, then the footer, over the previous footer.
  void Ecrire(const Chaine& ATexte) override;
  Chaine GetTypeMime() override;
  // The file of today.
  Chaine GetNomFichierCourant() override;
  // Kept at the end of every file; none here.
  virtual Chaine GetPied();
  // The journal's file of the day of ADate.
  Chaine GetNomFichierDuJour(TDateTime ADate);

 protected:
  // Back over the footer of the file.
  int64_t PositionEnregistrement(IFormatter& AFormateur) override;
  Chaine FinFichier() override;

 private:
  // The byte length of APied in AEncodage; the footer rarely changes and is
  // measured again only when it does.
  int64_t LongueurPied(TEncoding* AEncodage, const Chaine& APied);

  Chaine FPrefixe;
  TEncoding* FEncodagePied = nullptr;
  Chaine FPiedMesure;
  int64_t FLongueurPied = 0;
};

class TJournalHttpXml : public TJournalHttpCommun {
  MK_CLASSE(TJournalHttpXml);

 public:
  // AFeuilleStyle: the href of an XSL style sheet, empty for none.
  TJournalHttpXml(const Chaine& ANom, const Chaine& APrefixe, bool AAdministrable, int32_t ATailleMaxMo,
                  const Chaine& AFeuilleStyle, const Chaine& ARacine, const Chaine& AChemin);

  Chaine GetEntete() override;
  Chaine GetTypeMime() override;
  Chaine GetPied() override;

 protected:
  // An XML comment, so that the file stays a document.
  Chaine LigneLignesIgnorees(const Chaine& ATexte) override;

 private:
  Chaine FRacine;
  Chaine FFeuilleStyle;
};

class TJournalHttpXmlStats : public TJournalHttpXml, public TAdaptateurFournisseurLogStatistiques {
  MK_CLASSE(TJournalHttpXmlStats);

 public:
  // ANomStatistiques: the provider's name.
  TJournalHttpXmlStats(const Chaine& ANom, const Chaine& APrefixe, bool AAdministrable, int32_t ATailleMaxMo,
                       const Chaine& AFeuilleStyle, const Chaine& ARacine, const Chaine& AChemin,
                       const Chaine& ANomStatistiques);

  // The file of the day before the local date and time.
  Chaine GetNomFichierLogHier() override;
  Chaine GetNomStatistiques() override { return FNomStatistiques; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  Chaine FNomStatistiques;
};

class TJournalHttpHtml : public TJournalHttpCommun {
  MK_CLASSE(TJournalHttpHtml);

 public:
  TJournalHttpHtml(const Chaine& ANom, const Chaine& APrefixe, bool AAdministrable, int32_t ATailleMaxMo,
                   const Chaine& APied, const Chaine& AEntete, const Chaine& AChemin);
  // A journal of exchanges: the viewer page and "<SCRIPT>" as header, the end
  // of the script and of the page as footer, no prefix.
  static TJournalHttpHtml* CreerJournalEvenements(const Chaine& ANom, bool AAdministrable, int32_t ATailleMaxMo,
                                                  const Chaine& AChemin);

  Chaine GetEntete() override;
  Chaine GetTypeMime() override;
  Chaine GetPied() override;
  void SetEntete(const Chaine& AEntete) { FEntete = AEntete; }
  void SetPied(const Chaine& APied) { FPied = APied; }

  // The page that shows a journal of exchanges: it begins with U+FEFF, then
  // "<HTML>"; its script defines AjouterEvenement (AStringDate, AIP,
  // AMethode, ARequete, AStatut, ANumeroConnexion, ASysteme, ANavigateur,
  // AMessage, AXForwardedFor) and, once the page is loaded, shows the events
  // as a table sortable on each of its ten columns, with four colour queries
  // (session, address, status), a range of hours and a box that hides the
  // rows no query selects. The records follow it inside one script element.
  static Chaine PageEvenements();
  // The footer of the journals of exchanges.
  static Chaine PiedEvenements();

 protected:
  // Inside the script of a page of exchanges (a footer that closes a
  // script), an event whose message is ATexte, so that the viewer shows it
  // as a row; else the text itself.
  Chaine LigneLignesIgnorees(const Chaine& ATexte) override;
  // For the journals of exchanges of the HTTP layer.
  TJournalHttpHtml(const Chaine& ANom, bool AAdministrable, int32_t ATailleMaxMo, const Chaine& AChemin);

 private:
  Chaine FEntete;
  Chaine FPied;
};
