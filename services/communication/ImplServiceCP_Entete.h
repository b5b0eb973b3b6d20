#pragma once
// TServiceEnteteCP: the headers printed at the top of letters and
// documents, as every product shares them: the changes of one field (an
// index outside the lines' range leaves the header as it is, unchecked),
// the creation from the table's defaults or from a whole record, the
// replacement of a whole row (its own Ident kept) and the deletion without
// cascade, which leaves the decision to the table's reference check.
// Created alone, it registers IServiceEnteteCP for every kind of client;
// the school creates its subclass TServiceEntete instead. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceCP_Entete.h"

class TXiEntete;

class TServiceEnteteCP : public TServiceCP, public virtual IServiceEnteteCP {
  MK_CLASSE(TServiceEnteteCP);

 public:
  // The text lines (and their sizes, styles, colours, permissions) are 1 to
  // 5, the fonts 1 and 2.
  static constexpr uint32_t cNombreLignes = 5;
  static constexpr uint32_t cNombrePolices = 2;

  // ABase: the school base object, whose header table the service changes;
  // ANetBase is not used.
  TServiceEnteteCP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroEntete, const Chaine& ALibelle) override;
  void ModifierAfficherLeLogo(uint32_t ANumeroEntete, bool AAfficherLeLogo) override;
  void ModifierTailleR(uint32_t ANumeroEntete, uint32_t ATailleR) override;
  void ModifierTailleB(uint32_t ANumeroEntete, uint32_t ATailleB) override;
  void ModifierAfficherLeTexte(uint32_t ANumeroEntete, bool AAfficherLeTexte) override;
  void ModifierProportions(uint32_t ANumeroEntete, bool AProportions) override;
  void ModifierAffichageADroite(uint32_t ANumeroEntete, bool AAffichageADroite) override;
  void ModifierAffichageCadre(uint32_t ANumeroEntete, bool AAffichageCadre) override;
  void ModifierTexte(uint32_t ANumeroEntete, uint32_t AIndex, const Chaine& ATexte) override;
  void ModifierAutorisationTexte(uint32_t ANumeroEntete, uint32_t AIndex, bool AAutorisationTexte) override;
  void ModifierPolice(uint32_t ANumeroEntete, uint32_t AIndex, const Chaine& APolice) override;
  void ModifierHeight(uint32_t ANumeroEntete, uint32_t AIndex, uint16_t AHeight) override;
  void ModifierStyle(uint32_t ANumeroEntete, uint32_t AIndex, uint16_t AStyle) override;
  void ModifierCouleur(uint32_t ANumeroEntete, uint32_t AIndex, int32_t ACouleur) override;
  void ModifierAlignementTexte(uint32_t ANumeroEntete, TypeAlignementTexte AAlignementTexte) override;
  void ModifierLogo(uint32_t ANumeroEntete, const TByteDynArray& ALogo) override;
  // The picture emptied; whether it is shown stays as it was.
  void SupprimerLogo(uint32_t ANumeroEntete) override;
  // Checked as deletable (the main header is refused), then deleted in a
  // transaction; no establishment is touched.
  void _Supprimer(uint32_t ANumeroEntete) override;
  IPtr<IResultat> _SupprimerTableau(TOpenArray<uint32_t> ATableauEntetes, TypeOptionOperationTableau AOption) override;
  void CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  TXiEntete& Table() const;

 private:
  // The row checked as modifiable, read, changed by AChangement, written.
  void Changer(uint32_t ANumeroEntete, const std::function<void(TypeEnteteCP&)>& AChangement);
};
