#pragma once
// The categories of the web spaces' news and their pictures. A picture is an
// external file of kind 6 whose relative name is the category's ident in
// decimal followed by ".jpg"; the category keeps only the file's number.
// Deleting a category deletes its news items (through their service, which
// takes their answers and relations), then its picture, then the row.
//
// IServiceInternetCategorie registers only when the list holds nothing under
// its GUID (a published base keeps the main server's, where categories
// change); IServiceInternetCategorieServeur always registers, for client
// kind 8, and reads a picture from this program's own copy of the external
// files. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InternetCategorie.h"

class TServiceInternetCategorie final : public TServiceLocal,
                                        public IServiceInternetCategorieServeur,
                                        public IServiceInternetCategorie {
  MK_CLASSE(TServiceInternetCategorie);

 public:
  // External-file kind of the categories' pictures.
  static constexpr uint32_t cGenreFichierImage = 6;

  TServiceInternetCategorie(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- IServiceInternetCategorieServeur (the caller owns the stream)
  // The picture's whole content, positioned at 0; nil answer. "Article
  // inexistant" for an absent category; the external-file table's results
  // (no picture, missing or unreadable file, out of step with its row)
  // raised as EResultat, AStream left nil.
  IPtr<IResultat> LireImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable*& AStream) override;

  // ---- IServiceInternetCategorie
  // The record created as given.
  void CreerSurModele(TypeInternetCategorie& AInternetCategorie, uint32_t& ANumeroCree) override;
  // A school category (origin OCIC_Utilisateur) without picture.
  void Creer(const Chaine& ANom, bool AAvecReponse, bool APubliee, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceInternetCategorie);
  // The stream stored as a new external file "<ident>.jpg" of kind 6, which
  // becomes the category's picture; one transaction. An earlier picture is
  // not looked at: while its file row stays, the new one collides with it
  // on the external files' (kind, name) key and nothing changes.
  void CreerImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) override;
  // The picture's file rewritten with the stream (its row keeps number and
  // name), the category written back unchanged; one transaction. "Article
  // Inexistant" for a category without picture.
  void ModifierImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) override;
  // Nothing: the stream is left as it is.
  void LireToutesImages(TFluxSerialisable* AStreamToutesImages) override;
  // Nothing for an absent category or one without picture. Otherwise the
  // category loses its picture and, when the list has the external-file
  // service, the file's row goes, with the file itself under
  // ASuppressionFichierExterne (a file already gone accepted); without that
  // service the file and its row stay. One transaction.
  void SupprimerImage(uint32_t ANumeroInternetCategorie, bool ASuppressionFichierExterne) override;
  // The category's news items, its picture (row and file), then the
  // category; one transaction.
  void Supprimer(uint32_t ANumeroInternetCategorie) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetCategorie& Xi() const;
  // The category's picture file cleared in its row, which is written: the
  // external-file table refuses to delete a file row still referred to.
  void DetacherImage(uint32_t ANumeroInternetCategorie, TypeInternetCategorie& ACategorie);
};
