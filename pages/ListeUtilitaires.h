#pragma once
// TListeUtilitaires: the answer builders that the page requests of one
// published base share. The request registry creates it with the base's XML
// context; it creates each builder once and owns them, freeing them with
// itself. Page requests reach a builder through its accessor and call it
// directly. Main thread only.
#include <vector>

#include "foundation/Interface.h"
#include "platform/Classe.h"

class IConteneurHttp;
class TBaseXiVlm;
class TGestionnaireFichiersPubliesRurovEra;
class TUtilitaireDivers;
class TUtilitaireHttpAbsence;
class TUtilitaireHttpBulletinEtReleve;
class TUtilitaireHttpCahierDeTextes;
class TUtilitaireHttpCompetences;
class TUtilitaireHttpEmploiDuTemps;
class TUtilitaireHttpListe;
class TUtilitaireHttpListeDEleve;
class TUtilitaireHttpListePeriodesNotation;
class TUtilitaireHttpListeServices;
class TUtilitaireHttpLiveEdu;
class TUtilitaireListeDeProfesseur;
class TXmlDonnee;

class TListeUtilitaires : public TObject {
  MK_CLASSE(TListeUtilitaires);

 public:
  // References only: the registry owns the context, the program the base
  // and the published-files manager.
  TListeUtilitaires(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                    TGestionnaireFichiersPubliesRurovEra* AGestionnaireFichiersPublies);
  ~TListeUtilitaires() override;
  TListeUtilitaires(const TListeUtilitaires&) = delete;
  TListeUtilitaires& operator=(const TListeUtilitaires&) = delete;

  TUtilitaireDivers* UtilitaireDivers() const { return FUtilitaireDivers; }
  TUtilitaireHttpCahierDeTextes* UtilitaireCahierDeTextes() const { return FUtilitaireCahierDeTextes; }
  TUtilitaireHttpEmploiDuTemps* UtilitaireEmploiDuTemps() const { return FUtilitaireEmploiDuTemps; }
  TUtilitaireHttpListePeriodesNotation* UtilitaireListePeriodesNotation() const {
    return FUtilitaireListePeriodesNotation;
  }
  TUtilitaireHttpListe* UtilitaireListe() const { return FUtilitaireListe; }
  TUtilitaireListeDeProfesseur* UtilitaireListeDeProfesseur() const { return FUtilitaireListeDeProfesseur; }
  TUtilitaireHttpListeDEleve* UtilitaireListeDEleve() const { return FUtilitaireListeDEleve; }
  TUtilitaireHttpListeServices* UtilitaireListeServices() const { return FUtilitaireListeServices; }
  TUtilitaireHttpBulletinEtReleve* UtilitaireBulletinEtReleve() const { return FUtilitaireBulletinEtReleve; }
  TUtilitaireHttpAbsence* UtilitaireAbsence() const { return FUtilitaireAbsence; }
  TUtilitaireHttpLiveEdu* UtilitaireLiveEdu() const { return FUtilitaireLiveEdu; }
  TUtilitaireHttpCompetences* UtilitaireCompetences() const { return FUtilitaireCompetences; }
  // The builders, in their order of creation.
  int32_t Nombre() const { return static_cast<int32_t>(FUtilitaires.size()); }

 private:
  // Holds a builder by a counted reference, so that it lives as long as
  // the list or any caller that still references it.
  template <class TUtilitaire>
  TUtilitaire* Ajouter(TUtilitaire* AUtilitaire);

  std::vector<IPtr<IConteneurHttp>> FUtilitaires;
  TUtilitaireDivers* FUtilitaireDivers = nullptr;
  TUtilitaireHttpCahierDeTextes* FUtilitaireCahierDeTextes = nullptr;
  TUtilitaireHttpEmploiDuTemps* FUtilitaireEmploiDuTemps = nullptr;
  TUtilitaireHttpListePeriodesNotation* FUtilitaireListePeriodesNotation = nullptr;
  TUtilitaireHttpListe* FUtilitaireListe = nullptr;
  TUtilitaireListeDeProfesseur* FUtilitaireListeDeProfesseur = nullptr;
  TUtilitaireHttpListeDEleve* FUtilitaireListeDEleve = nullptr;
  TUtilitaireHttpListeServices* FUtilitaireListeServices = nullptr;
  TUtilitaireHttpBulletinEtReleve* FUtilitaireBulletinEtReleve = nullptr;
  TUtilitaireHttpAbsence* FUtilitaireAbsence = nullptr;
  TUtilitaireHttpLiveEdu* FUtilitaireLiveEdu = nullptr;
  TUtilitaireHttpCompetences* FUtilitaireCompetences = nullptr;
};
