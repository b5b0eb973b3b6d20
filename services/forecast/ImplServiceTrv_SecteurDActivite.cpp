#include "services/forecast/ImplServiceTrv_SecteurDActivite.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Specialite.h"
#include "tables/forecast/TableTrv_SecteurDActivite.h"
#include "tables/forecast/TableTrv_Specialite.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSecteurDActivite, IServiceSecteurDActivite, DescriptionServiceSecteurDActivite,
                         cMasqueClientsTrvEtVlm)

TXiSecteurDActivite& TServiceSecteurDActivite::Xi() const { return *BaseTrv().XiSecteurDActivite(); }

void TServiceSecteurDActivite::CreerSurModele(TypeSecteurDActivite& ASecteurDActivite, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASecteurDActivite);
}

void TServiceSecteurDActivite::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSecteurDActivite& ASecteur) { ASecteur.Libelle = ALibelle; });
}

void TServiceSecteurDActivite::Modifier(uint32_t ANumeroSecteurDActivite, TypeSecteurDActivite& ASecteurDActivite) {
  RemplacementSurModele(Xi(), ANumeroSecteurDActivite, ASecteurDActivite);
}

void TServiceSecteurDActivite::Supprimer(uint32_t ANumeroSecteurDActivite) {
  SuppressionEnCascade(Xi(), ANumeroSecteurDActivite, Controle::Existence, [&] {
    TXiSpecialite& specialites = *BaseTrv().XiSpecialite();
    TCardinalDynArray numeros;
    specialites.NumerosSpecialitesDeSecteurDActivite(ANumeroSecteurDActivite, numeros);
    if (numeros.Length() == 0) return;
    const IPtr<IServiceSpecialite> service = Service<IServiceSpecialite>();
    for (const uint32_t n : numeros) {
      TypeSpecialite specialite;
      specialites.LireArticle(n, specialite);
      specialite.NumeroSecteurDActivite = 0;
      service->Modifier(n, specialite);
    }
  });
}
