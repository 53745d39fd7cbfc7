/*
 * Drops a statue onto the roof and freezes it after one bounce. SetStatue chooses the picture,
 * hands the body to physics and clears the contact count; OnCollisionEnter2D then counts roof
 * contacts and makes the body kinematic, which is also what IsResting reads.
 */
#include "worldmap/statues/StatueController.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/ResourceSprite.h"
#include "worldmap/statues/Statue.h"

namespace vs {

void StatueController::SetStatue(int id) {
    m_ID = id;
    if (Animator* animator = gameObject().GetComponent<Animator>()) {
        animator->SetInteger("ID", id);
    }
    // An unknown id keeps the previous picture, but the statue still falls.
    if (const Statue* model = Statue::FromId(id)) {
        if (SpriteRenderer* picture = gameObject().GetComponent<SpriteRenderer>()) {
            picture->sprite = LoadResourceSprite(model->res);
        }
    }
    if (Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>()) {
        body->SetKinematic(false);
    }
    // A count left over from an earlier drop would already be past 2, and the statue would not
    // come to rest.
    m_CollisionTimes = 0;
}

void StatueController::OnCollisionEnter2D(const Collision2D& collision) {
    if (!collision.gameObject || collision.gameObject->tag() != kRoofTag) {
        return;
    }
    if (++m_CollisionTimes != 2) {
        return;
    }
    if (Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>()) {
        // Cleared because a kinematic body would keep drifting with the velocity it has.
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
        body->SetKinematic(true);
    }
}

AudioSource* StatueController::m_AudioSource() const {
    return gameObject().GetComponent<AudioSource>();
}

bool StatueController::IsResting() const {
    const Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>();
    return body && body->isKinematic();
}

}  // namespace vs
