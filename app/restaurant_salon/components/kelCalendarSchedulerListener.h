// What the appointment book asks its host: permissions before a change, and the stores of every change
// a user makes. The scheduler changes its own lists only after the operation that stores the change
// answers nonzero; the host shows its own messages. Appointment fields always come in one order: key,
// schedulee key, customer key, name, description, start hour, start minute, end hour, end minute,
// status; the schedulee key is that of the appointment's column.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"

class kelCalendarSchedulerListener {
public:
    virtual ~kelCalendarSchedulerListener() = default;

    virtual int32_t canCreateAppointment() = 0;
    virtual int32_t canEditAppointment() = 0;
    virtual int32_t canCancelAppointment() = 0;
    virtual int32_t canDeleteAppointment() = 0;
    virtual int32_t canMoveAppointment() = 0;
    // The appointment dialog's "Customer" button; nonzero: both values are taken.
    virtual int32_t selectCustomer(kelString& customerKey, kelString& customerName) = 0;
    virtual int32_t createAppointment(const kelString& scheduleeKey, const kelString& customerKey,
                                      const kelString& name, const kelString& description, int32_t startHour,
                                      int32_t startMinute, int32_t endHour, int32_t endMinute,
                                      const kelString& status, kelString& newKey) = 0;
    virtual int32_t updateAppointment(const kelString& key, const kelString& scheduleeKey,
                                      const kelString& customerKey, const kelString& name,
                                      const kelString& description, int32_t startHour, int32_t startMinute,
                                      int32_t endHour, int32_t endMinute, const kelString& status) = 0;
    // Called with the status "CANCELLED".
    virtual int32_t saveAppointment(const kelString& key, const kelString& scheduleeKey,
                                    const kelString& customerKey, const kelString& name,
                                    const kelString& description, int32_t startHour, int32_t startMinute,
                                    int32_t endHour, int32_t endMinute, const kelString& status) = 0;
    virtual int32_t deleteAppointment(const kelString& key, const kelString& scheduleeKey,
                                      const kelString& customerKey, const kelString& name,
                                      const kelString& description, int32_t startHour, int32_t startMinute,
                                      int32_t endHour, int32_t endMinute, const kelString& status) = 0;
    // The result is not used.
    virtual int32_t moveAppointmentStarted(const kelString& key, const kelString& scheduleeKey,
                                           const kelString& customerKey, const kelString& name,
                                           const kelString& description, int32_t startHour, int32_t startMinute,
                                           int32_t endHour, int32_t endMinute, const kelString& status) = 0;
    // Extra entries of the appointment's popup menu.
    virtual std::vector<kelString> getAppointmentCommands(const kelString& key, const kelString& scheduleeKey,
                                                          const kelString& customerKey, const kelString& name,
                                                          const kelString& description, int32_t startHour,
                                                          int32_t startMinute, int32_t endHour, int32_t endMinute,
                                                          const kelString& status) = 0;
    // Nonzero: the scheduler repaints.
    virtual int32_t appointmentCommandChosen(const kelString& command, const kelString& key,
                                             const kelString& scheduleeKey, const kelString& customerKey,
                                             const kelString& name, const kelString& description,
                                             int32_t startHour, int32_t startMinute, int32_t endHour,
                                             int32_t endMinute, const kelString& status) = 0;
    // An empty key for "Show All Stylists"; the result is not used.
    virtual int32_t scheduleeSelected(const kelString& scheduleeKey) = 0;
    virtual int32_t isMovingAppointment() = 0;
    // The pressed working cell of a pending move; the result is not used.
    virtual int32_t moveAppointmentTo(const kelString& scheduleeKey, int32_t hour, int32_t minute) = 0;
};
